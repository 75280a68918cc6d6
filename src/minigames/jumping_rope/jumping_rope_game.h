#pragma once

#include "minigames/game_controller.h"
#include "minigames/jumping_rope/correct_field.h"
#include "minigames/jumping_rope/jumping_rope_tobrik.h"
#include "minigames/jumping_rope/rope.h"

namespace tobrik {

/// The skipping game. A rope sweeps down in front of the hero and back up behind him, and he must be told to jump
/// while it crosses a green band. Every jump scores, raises the band, speeds the rope up and thins the band; a tap at
/// the wrong moment, or none at all, trips him, and the run ends when he has fallen.
class JumpingRopeGameController : public MiniGameController {
public:
    /// What the hero's next animation end means.
    enum class AnimationState { JumpEnded, FallEnded, Nothing };

    double correctFieldInc = 0; ///< How far the band rises after a jump.
    double ropeSpeed = 0;       ///< The rope's starting speed.
    double ropeSpeedInc = 0;    ///< What each jump adds to it.
    int gameScoreInc = 0;       ///< Points a jump.
    double animationJumpSpeed = 1.5;

    AnimationState animationState = AnimationState::JumpEnded;
    bool isClicked = false;            ///< A tap waits to be judged.
    bool isWinning = false;            ///< A jump is under way: taps are ignored, and he can't trip.
    bool isLoosing = false;            ///< He has tripped, and the run ends with his fall.
    bool isMovingCorrectField = false; ///< The band is rising.
    double correctFieldPosY = 0;       ///< Where the band's last rise ended.
    double ropeOffsetY = 0;            ///< Where the rope turns at the top.

    Handle<JumpingRopeTobrik> tobrikIns;
    Handle<JumpingRopeRope> ropeIns;
    Handle<JumpingRopeCorrectField> correctField;

    /// A tap, from anywhere on the screen.
    void click();
    /// The rope crossed the band just after a tap.
    void jump();
    /// The rope caught his feet.
    void trip();
    /// The hero's animation has come to its end.
    void heroAnimationEnded();

private:
    void onCreate() override;
    void onStop() override;

    void start();
    void placeHero();
};

void MiniJumpingRope_LoadParams(const IniFile& ini, std::string_view section);
void MiniJumpingRope_Pause();

} // namespace tobrik
