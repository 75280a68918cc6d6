#include "engine/sdl/headless.h"

#include "engine/runtime.h"
#include "engine/sdl/png.h"
#include "engine/sdl/window.h"

#include <fstream>

namespace engine::sdl {
namespace {

/// Opened when first needed; null, with a log line, if it can't be. It serves the whole process and is never closed:
/// the OpenGL driver is slow to load, and leaks each time it is unloaded.
Window* window() {
    static Window* const opened = []() -> Window* {
        try {
            return new Window(Window::Kind::Offscreen, "", {1, 1});
        } catch (const std::runtime_error& error) {
            log(error.what());
            return nullptr;
        }
    }();
    return opened;
}

} // namespace

void HeadlessRenderer::beginFrame() {
    batches.clear();
    frameVertices.clear();
}

void HeadlessRenderer::draw(Texture* target, const DrawState& state, std::span<const Vertex> vertices) {
    if (!target) {
        batches.push_back({state, vertices.size()});
        frameVertices.insert(frameVertices.end(), vertices.begin(), vertices.end());
    } else if (window()) {
        window()->draw(target, state, vertices);
    }
}

Image HeadlessRenderer::read(Texture& target) {
    return window() ? window()->read(target) : Image(target.width, target.height);
}

bool HeadlessRenderer::shot(const std::string& file) {
    if (!window())
        return false;
    Texture screen(int(displaySize.x), int(displaySize.y));
    window()->clear(&screen);
    std::span<const Vertex> rest = frameVertices;
    for (const auto& [state, vertexCount] : batches) {
        window()->draw(&screen, state, rest.first(vertexCount));
        rest = rest.subspan(vertexCount);
    }

    // What is erased from a real screen shows black.
    Image image = window()->read(screen);
    for (Pixel& pixel : image.pixels)
        pixel.alpha = 255;
    const std::optional<std::string> png = encodePng(std::move(image));
    return png && (std::ofstream(file, std::ios::binary) << *png << std::flush).good();
}

} // namespace engine::sdl
