/*
 * Sets up the rope game and carries it from one jump to the next. Creation reads the parameters
 * and places the hero, the rope and the band, but play waits for the countdown. A tap only raises
 * a flag; `jump` and `trip` carry out the outcome, and each leaves an animation state that tells
 * `heroAnimationEnded` what to do once the hero's movement has played out.
 */
#include "minigames/jumping_rope/jumping_rope_game.h"

#include "minigames/countdown.h"

#include <algorithm>

namespace tobrik {

namespace {

// In a view of the room's size.
constexpr double HeroY = RoomSize.y - 200;
constexpr double BandY = RoomSize.y * 3 / 4 - 50;
constexpr double HeroScale = 1.3;
constexpr double HeroDepth = 10;

} // namespace

void MiniJumpingRope_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(
        ini, section,
        {{"greenFieldPosYInc", 13}, {"ropeSpeedStart", 6}, {"ropeSpeedIncrement", 1}, {"gameScoreIncrement", 2}});
}

void MiniJumpingRope_Pause() {
    StopGame();
}

void JumpingRopeGameController::onCreate() {
    // The base goes first, as it loads the parameters fetched below.
    MiniGameController::onCreate();
    correctFieldInc = GameParam("greenFieldPosYInc");
    ropeSpeed = std::max(0.0, GameParam("ropeSpeedStart"));
    ropeSpeedInc = GameParam("ropeSpeedIncrement");
    // The clamp comes before the cast, because converting a double too large for an int is
    // undefined.
    gameScoreInc = static_cast<int>(std::clamp(GameParam("gameScoreIncrement"), 0.0, 10'000.0));

    const double size = ViewScale();
    scoreLabel->colFront = White;
    if (size != 1)
        scoreLabel->colBack = engine::Red;

    placeHero();
    ropeOffsetY = scoreLabel->y + Sprite("spr_JumpingRopeRope").height();
    ropeIns = create<JumpingRopeRope>({0, ropeOffsetY}, ropeSpeed, ropeSpeedInc);
    // The band is placed at a height of the room, as the hero is, so that on a taller display it still crosses his
    // legs and not the floor beneath him, which the rope never reaches.
    correctFieldPosY = BandY * size;
    correctField = create<JumpingRopeCorrectField>({0, correctFieldPosY}, correctFieldInc, size);

    LoadGymMusic();
    // `isGameRunning` stays false until the countdown calls back, so `click` drops taps made
    // before then.
    create<Countdown>({}, [this] { start(); });
}

void JumpingRopeGameController::placeHero() {
    tobrikIns = create<JumpingRopeTobrik>({viewCentre().x, HeroY * ViewScale()});
    tobrikIns->scale = uniform(HeroScale);
    tobrikIns->depth = HeroDepth;
    // Whatever the backdrop shows at his height in the room stays level with him on a taller
    // display.
    AlignBackdrop(HeroY, tobrikIns->y);
}

void JumpingRopeGameController::start() {
    isGameRunning = true;
}

void JumpingRopeGameController::onStop() {
    if (ropeIns)
        ropeIns->stop();
    if (tobrikIns)
        tobrikIns->animationSpeed = 0;
}

void JumpingRopeGameController::click() {
    // One tap at most is pending, and a tap during a jump is dropped rather than saved for the
    // next turn.
    if (isGameRunning && !isClicked && !isWinning)
        isClicked = true;
}

void JumpingRopeGameController::jump() {
    addScore(gameScoreInc);
    animationState = AnimationState::JumpEnded;
    isWinning = true;
    isClicked = false;
    // The band's own step acts on this flag and clears it when the rise is done.
    isMovingCorrectField = true;
    tobrikIns->jump(animationJumpSpeed);
    ropeIns->speedUp();
}

// `isGameRunning` stays true here: without it `heroAnimationEnded` would return early and the fall
// would never end the run.
void JumpingRopeGameController::trip() {
    ropeIns->stop();
    tobrikIns->fall();
    animationState = AnimationState::FallEnded;
    isWinning = false;
    isLoosing = true;
}

void JumpingRopeGameController::heroAnimationEnded() {
    if (!isGameRunning)
        return;
    switch (animationState) {
    case AnimationState::JumpEnded:
        tobrikIns->play(JumpingRopeTobrik::Idle, animationJumpSpeed);
        animationState = AnimationState::Nothing;
        // From here on taps count again.
        isWinning = false;
        break;
    case AnimationState::FallEnded:
        tobrikIns->freezeAtEnd();
        // Cleared before the run is closed, so that a later animation end returns at the top and
        // can't close it twice.
        isGameRunning = false;
        animationState = AnimationState::Nothing;
        MiniGame_DataEnd();
        break;
    case AnimationState::Nothing: break;
    }
}

} // namespace tobrik
