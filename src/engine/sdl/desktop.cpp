/*
 * Opens the window, finds the folders, builds the engine on the window, sound card and services,
 * and runs it at a steady rate until the events ask to close. Each turn passes on events, runs a
 * frame, lets the sound card start tunes that have been read, and sleeps until the next frame is
 * due.
 */
#include "engine/sdl/desktop.h"

#include "engine/curl_network.h"
#include "engine/engine.h"
#include "engine/sdl/events.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/sound_card.h"
#include "engine/sdl/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

namespace engine::sdl {
namespace {

/// Opens addresses in the player's browser.
class DesktopSharing : public ShareService {
public:
    void openAddress(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0)
            log(fmt::format("The address {} could not be opened: {}", address, SDL_GetError()));
    }
};

/// Takes over a folder's name from SDL.
std::string folderName(char* name, std::string_view description) {
    // Frees SDL's text on leaving, after the return has copied it into a string.
    const Owned<char, SDL_free> owned(name);
    if (!name)
        throw std::runtime_error(fmt::format("The {} could not be found ({}).", description, SDL_GetError()));
    return name;
}

void runFrames(Engine& engine, SoundCard& soundCard) {
    using Time = std::chrono::steady_clock;
    const auto period = Time::duration(std::chrono::seconds(1)) / engine.platform.frameRate;
    // A late frame or two is made up for; after a longer stall the game goes on from where it is.
    const auto longestLag = 2 * period;

    Events events(engine);
    auto due = Time::now();
    // One period back, so that the first frame is told a normal duration and not zero.
    auto lastStart = due - period;
    while (events.pump()) {
        const auto start = Time::now();
        engine.runFrame(std::chrono::duration<double>(start - lastStart).count());
        soundCard.update();
        lastStart = start;
        // With a period of 16 ms, a frame due at 0 that ends at 100 sets the next to max(16, 100 -
        // 32) = 68. That is already past, so frames follow without sleep until they catch up, and
        // the other 52 ms are dropped.
        due = std::max(due + period, Time::now() - longestLag);
        std::this_thread::sleep_until(due);
    }
    engine.suspend();
}

} // namespace

int runDesktop(const std::string& title, Vec2 windowSize, std::vector<Room> rooms) {
    // Declared outside the try block because the engine draws with it until the end.
    std::optional<Window> window;
    std::string dataFolder, workingFolder;
    try {
        window.emplace(Window::Kind::Shown, title, windowSize);
        // SDL ends the base path with a separator, so the name can be appended directly.
        dataFolder = folderName(SDL_GetBasePath(), "game's folder") + "data";
        workingFolder = folderName(SDL_GetPrefPath("", title.c_str()), "folder for saved games");
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{} can't start. {}\n", title, error.what());
        return EXIT_FAILURE;
    }

    // What the engine is given is declared before it and so destroyed after it. Keep that order.
    const SystemClock clock;
    SoundCard soundCard;
    GameService gameService;
    AdService ads;
    NotificationService notifications;
    DesktopSharing sharing;
    CurlNetwork network;
    Engine engine({.displaySize = window->pixelSize(),
                   .seed = std::random_device()(),
                   .dataFolder = dataFolder,
                   .workingFolder = workingFolder,
                   .clock = clock,
                   .renderer = *window,
                   .mixer = soundCard,
                   .services = {gameService, ads, notifications, sharing, network},
                   .console = [](std::string_view line) { fmt::print(stderr, "{}\n", line); }},
                  std::move(rooms));
    runFrames(engine, soundCard);
    return EXIT_SUCCESS;
}

} // namespace engine::sdl
