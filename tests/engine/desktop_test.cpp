#include "engine/sdl/desktop.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

[[noreturn]] void runWithNoDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    // A game that does start is ended, and fails the test instead of hanging it.
    alarm(20);
    _exit(engine::sdl::runDesktop("Tobrik", {432, 768}, {{"rm_Empty"}}));
}

} // namespace

TEST(DesktopDeathTest, WithNoDisplayTheGameSaysSoAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runWithNoDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "Tobrik can't start. There is no display");
}
