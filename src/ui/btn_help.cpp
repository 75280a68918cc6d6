/*
 * Adds a drawn question mark and the opening of the help overlay to the plain image button, whose
 * press handling it leaves unchanged.
 */
#include "ui/btn_help.h"

#include "core/draw_text.h"
#include "core/sound.h"
#include "hero/hero.h"
#include "home/home.h"
#include "ui/help_overlay.h"

namespace tobrik {

namespace {
constexpr Colour Navy = rgb(0, 0, 128);
} // namespace

void BtnHelp::onCreate() {
    setSprite("spr_BtnHelp");
    ButtonSingleImage::onCreate();
}

void BtnHelp::onClick() {
    if (IsSleepFading() || IsStatsDrawerOpen())
        return;
    PlaySound(ClickSound);
    HelpOverlayCreate();
}

void BtnHelp::onDraw(Canvas& canvas) {
    ButtonSingleImage::onDraw(canvas);
    canvas.alignCentre();
    // The mark takes the button's alpha, so it pulses along with the picture.
    canvas.alpha = buttonStyle().alpha;
    draw_text_outline(canvas, position(), "?", Navy, White, 32);
}

} // namespace tobrik
