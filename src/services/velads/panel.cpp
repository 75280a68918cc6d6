/*
 * Creation pauses the game, each step moves the fade, and a fade-out that passes zero destroys the
 * panel, which lets the game resume.
 */
#include "services/velads/panel.h"

#include "core/focus.h"
#include "services/velads/button.h"

namespace tobrik {

velads_panel::velads_panel(const VeladsView& screen, bool silent)
    : screen(screen), entry_dir(silent ? Fade::None : Fade::In), entry_pos(silent ? entry_lng : 0) {}

void velads_panel::close() {
    entry_dir = Fade::Out;
    entry_pos = entry_lng;
}

void velads_panel::onCreate() {
    depth = velads_pam_cfg().a_depth;
    moveTo(screen.size / 2);
    FocusReset();
    velads_game_pause();
}

void velads_panel::onStep() {
    entry_pos += engine::frameTime() * static_cast<int>(entry_dir);
    if (entry_pos < 0) {
        destroy();
        onClosed();
    } else if (entry_pos > entry_lng) {
        // The clamp keeps entry_val() at 1 at most. With Fade::None later steps add 0, so neither
        // branch runs again until close().
        entry_pos = entry_lng;
        entry_dir = Fade::None;
    }
}

void velads_panel::onDestroy() {
    // A button that has a sender is left standing.
    for (velads_button& button : all<velads_button>())
        if (!button.sender)
            button.destroy();
    velads_game_resume();
}

void velads_panel::drawShade(Canvas& canvas, Colour colour, double strength) const {
    canvas.colour = colour;
    canvas.alpha = strength * entry_val();
    canvas.fillRect(screen.area());
}

} // namespace tobrik
