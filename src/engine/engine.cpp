#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
/// The longest that a frame is taken to have lasted, in frames.
constexpr double LongestFrame = 3;

Engine* running = nullptr;
} // namespace

Engine::Registration::Registration(Engine& engine) {
    if (running)
        throw std::logic_error("Engine: another one is still running");
    running = &engine;
}

Engine::Registration::~Registration() {
    running = nullptr;
}

Engine::Engine(Platform handed, std::vector<Room> rooms)
    : platform(std::move(handed)), randomState(platform.seed), frameTime(1.0 / platform.frameRate),
      audio(platform.mixer), graphics(platform.renderer), world(std::move(rooms)) {
    world.start();
}

Engine& Engine::current() {
    if (!running)
        throw std::logic_error("Engine: none is running");
    return *running;
}

void Engine::runFrame(double elapsed) {
    ++frameNumber;
    frameTime = std::clamp(elapsed, 0.0, LongestFrame / platform.frameRate);
    input.beginFrame();
    audio.advance();
    world.runFrame();
}

Vec2 Engine::toView(Vec2 pixel) const {
    return pixel * (world.views[0].port.width() / platform.displaySize.x);
}

DeviceKind device() {
    return Engine::current().platform.device;
}

Vec2 displaySize() {
    return Engine::current().platform.displaySize;
}

int frameRate() {
    return Engine::current().platform.frameRate;
}

double frameTime() {
    return Engine::current().frameTime;
}

std::int64_t frameNumber() {
    return Engine::current().frameNumber;
}

void log(std::string_view line) {
    if (running && running->platform.console)
        running->platform.console(line);
}

void noteMissing(std::string_view name) {
    if (running && !running->missing.contains(name))
        running->missing.emplace(name);
}

const Services& services() {
    return Engine::current().platform.services;
}

Input& input() {
    return Engine::current().input;
}

Audio& audio() {
    return Engine::current().audio;
}

Graphics& graphics() {
    return Engine::current().graphics;
}

void detail::adopt(std::unique_ptr<Instance> instance, Vec2 position) {
    Engine::current().world.adopt(std::move(instance), position);
}

const std::vector<Instance*>& detail::instancesOf(const std::type_info& type, bool (*matches)(const Instance&)) {
    return Engine::current().world.instancesOf(type, matches);
}

} // namespace engine
