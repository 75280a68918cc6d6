/*
 * Plays the hero's idle, lift and fail animations, and moves the dropped dumbbells itself once the
 * fail animation has passed the frame where he lets go. The game calls lift() or slip() to choose
 * the animation. After that onStep advances the fall, while onDraw ties the dumbbells to his hand
 * bones or draws them falling. The end of the fail animation ends the run.
 */
#include "minigames/rhythm/rhythm_tobrik.h"

#include "core/sound.h"
#include "minigames/game_controller.h"

namespace tobrik {

namespace {

constexpr std::string_view Idle = "idle_1";
constexpr std::string_view Fail = "Tobrik_z_hantllami_fail";
/// In the order of the kinds.
constexpr std::string_view Lifts[] = {"Tobrik_z_hantllami_rytmik_lewa", "Tobrik_z_hantllami_rytmik_prawa",
                                      "Tobrik_z_hantllami_rytmik"};

// The dumbbells' fall, in a view of the room's size.
constexpr double LetGoFrame = 20;
constexpr Vec2 LeftDropPlace = {126.72, 790.83};
constexpr Vec2 RightDropPlace = {580.21, 790.6};
constexpr double DropHeight = 739.83;
constexpr double FallSpeed = 25.7;

} // namespace

void RhythmTobrik::onCreate() {
    PlayerMini::onCreate();
    play(Idle);
    scale = uniform(1.4 * ViewScale());
}

void RhythmTobrik::lift(DumbBellKind hands, double speed) {
    // The row's speed is also the animation's, so the lifts quicken along with the dumbbells.
    play(Lifts[static_cast<int>(hands)], speed);
}

void RhythmTobrik::slip() {
    play(Fail);
    PlaySound("snd_Fail");
}

bool RhythmTobrik::hasLetGo() const {
    return plays(Fail) && frame() > LetGoFrame;
}

bool RhythmTobrik::areDumbBellsDown() const {
    return DropHeight + barbellFallingYInc >= roomPosition().y;
}

void RhythmTobrik::onStep() {
    PlayerMini::onStep();
    if (!hasLetGo() || areDumbBellsDown())
        return;
    barbellFallingYInc += FallSpeed;
    // The test above returns once they are down, so this one holds only in the step that reaches
    // the floor, and the sound plays once.
    if (areDumbBellsDown())
        PlaySound("snd_RhythmDrop");
}

void RhythmTobrik::onAnimationEnd() {
    // Going back to Idle after a slip would make hasLetGo() false and put the dumbbells back in
    // his hands.
    if (plays(Fail)) {
        freezeAtEnd();
        MiniGame_DataEnd();
    } else {
        play(Idle);
    }
}

void RhythmTobrik::onDraw(Canvas& canvas) {
    PlayerMini::onDraw(canvas);
    drawDumbBell(canvas, "hand_left", LeftDropPlace);
    drawDumbBell(canvas, "hand_right", RightDropPlace);
}

void RhythmTobrik::drawDumbBell(Canvas& canvas, std::string_view handBone, Vec2 dropPlace) const {
    // The bone is needed even after the drop, because the falling dumbbell takes its size from it.
    const auto hand = bone(handBone);
    if (!hand)
        return;
    const Vec2 size = {hand->worldScaleX, hand->worldScaleY};
    if (hasLetGo()) {
        // Measured from him, so that they find his toes on a display of any shape.
        const Vec2 fromFeet = dropPlace + Vec2(0, barbellFallingYInc) - roomPosition();
        canvas.draw("spr_RhythmDumbellAll", position() + fromFeet * ViewScale(), {.scale = size});
    } else {
        canvas.draw("spr_RhythmDumbBellLeft", hand->position() - Vec2(0, 10),
                    {.scale = size, .angle = 90 - hand->worldAngleX});
    }
}

} // namespace tobrik
