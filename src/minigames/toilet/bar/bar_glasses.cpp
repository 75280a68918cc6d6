#include "minigames/toilet/bar/bar_glasses.h"

#include "core/sound.h"
#include "minigames/toilet/bar/bar_game.h"

namespace tobrik {

namespace {

constexpr double FallGravity = 10;
constexpr double TiltStep = 20;
constexpr double FullTilt = 100;
/// How far beyond the view a falling glass smashes.
constexpr double SmashMargin = 100;
constexpr int JuiceLooks = 4;
/// Frames of the hero's drinking animation before his hand closes on the glass.
constexpr double GrabFrames = 18;

} // namespace

void BarItem::onCreate() {
    animationSpeed = 0;
}

void BarItem::fallOff() {
    fall = true;
    gravity = FallGravity;
}

void BarItem::pause() {
    isPause = true;
    saveGravity = gravity;
    gravity = 0;
}

void BarItem::drinkUp(double speed) {
    item_active = false;
    arm(IntoHand, GrabFrames / speed);
}

void BarItem::putDown(double toX) {
    setFrame(Empty);
    alpha = 1;
    x = toX;
}

void BarItem::onTimer(int slot) {
    if (slot == IntoHand)
        alpha = 0;
}

void BarItem::onStep() {
    if (!fall || isPause)
        return;
    if (angle < FullTilt)
        angle += TiltStep;
    if (y <= viewHeight() + SmashMargin && x >= -SmashMargin)
        return;
    if (item_type == Kind::Beer && item_active)
        if (auto* game = first<BarController>())
            game->end();
    ChooseSound("snd_GlassSmash");
    destroy();
}

void BarBeer::onCreate() {
    BarItem::onCreate();
    setSprite("spr_BarBeer");
    item_type = Kind::Beer;
}

// The holder shares the beer's origin, at its left edge, and tips over with it.
void BarBeer::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    canvas.draw("spr_BarHolder", position(), {.scale = scale, .angle = angle, .alpha = alpha});
}

void BarJuice::onCreate() {
    BarItem::onCreate();
    setSprite("spr_BarJuice");
    item_type = Kind::Juice;
    setFrame(randomInt(0, JuiceLooks - 1));
}

} // namespace tobrik
