/*
 * Plays the hero's side of a drink: drink() starts the animation and a timer that puts the mug in
 * his hand, which in turn sets the timers for one gulp and for the emptying. The animation's end
 * puts the glass down and restarts the counter, while the end of the face started by refuse()
 * finishes the run.
 */
#include "minigames/toilet/bar/bar_tobrik.h"

#include "core/sound.h"
#include "minigames/toilet/bar/bar_game.h"

namespace tobrik {

namespace {

constexpr double Scale = 1.6;
// In frames of the drinking animation: his hand closes on the mug, the first gulp, and the mug is empty.
constexpr double GrabFrame = 18;
constexpr double GulpAfterGrab = 10;
constexpr double EmptyAfterGrab = 52.5;
constexpr int Gulps = 3;

} // namespace

void BarTobrik::onCreate() {
    PlayerMini::onCreate();
    scale = uniform(Scale);
    play(Idle);
}

// Frame counts are divided by the speed to keep pace with the animation: at 1.5 the grab comes
// after 12 frames, and the mug is empty 35 frames later.
void BarTobrik::drink(double speed) {
    drinkSpeed = speed;
    play(Drink, speed);
    arm(Grab, GrabFrame / speed);
}

void BarTobrik::refuse() {
    play(Fail);
    PlaySound("snd_BarYuck");
}

void BarTobrik::stop() {
    animationSpeed = 0;
    for (const Timer timer : {Grab, Emptied, Gulp})
        disarm(timer);
}

void BarTobrik::onTimer(int slot) {
    switch (slot) {
    case Grab:
        drikBeer = true;
        arm(Emptied, EmptyAfterGrab / drinkSpeed);
        arm(Gulp, GulpAfterGrab / drinkSpeed);
        break;
    case Gulp: PlaySound("snd_BarGulp_" + std::to_string(randomInt(1, Gulps))); break;
    case Emptied: index_sprite = BarItem::Empty; break;
    }
}

void BarTobrik::onAnimationEnd() {
    if (plays(Drink)) {
        drikBeer = false;
        if (ctrl && ctrl->drinkItem)
            ctrl->drinkItem->putDown(BarController::putDownX());
        play(Idle);
        // Emptied left the look on Empty, so it is reset here for the next mug.
        index_sprite = BarItem::Full;
        if (ctrl)
            ctrl->drinkingDone();
    } else if (plays(Fail)) {
        freezeAtEnd();
        if (ctrl)
            ctrl->end();
    }
}

void BarTobrik::onDraw(Canvas& canvas) {
    PlayerMini::onDraw(canvas);
    if (!drikBeer)
        return;
    if (const auto hand = bone("hand_left"))
        canvas.draw("spr_DrinkBeer", hand->position(),
                    {.frame = index_sprite, .angle = -hand->worldAngleX, .tint = drawStyle().tint, .alpha = alpha});
}

} // namespace tobrik
