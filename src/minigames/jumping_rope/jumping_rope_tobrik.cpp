#include "minigames/jumping_rope/jumping_rope_tobrik.h"

#include "core/sound.h"
#include "minigames/jumping_rope/jumping_rope_game.h"

namespace tobrik {

namespace {

/// From the wrist along the hand, in the figure's units: the end of the handle, out of which the cord runs.
constexpr double HandleReach = 88;
/// The landing sound of each is due at this share of its frames, counted in frames of the game.
constexpr double JumpLanding = 0.43;
constexpr double FallLanding = 0.53;
constexpr double StartSpeed = 1.5;

} // namespace

void JumpingRopeTobrik::onCreate() {
    PlayerMini::onCreate();
    play(Idle, StartSpeed);
}

void JumpingRopeTobrik::jump(double speed) {
    playLanding(Jump, speed, JumpLanding, "snd_JumpingRopeLand");
}

void JumpingRopeTobrik::fall() {
    playLanding(Fall, 1, FallLanding, "snd_JumpingRopeThud");
    PlaySound("snd_Fail");
}

void JumpingRopeTobrik::playLanding(std::string_view animation, double speed, double landingShare,
                                    std::string_view sound) {
    play(animation, speed);
    landingSound = sound;
    arm(Landing, landingShare * skeleton().frameCount(animation));
}

void JumpingRopeTobrik::onGlobalRelease() {
    if (auto* game = first<JumpingRopeGameController>())
        game->click();
}

void JumpingRopeTobrik::onTimer(int slot) {
    const auto* game = first<JumpingRopeGameController>();
    if (slot == Landing && game && game->isGameRunning)
        PlaySound(landingSound);
}

void JumpingRopeTobrik::onAnimationEnd() {
    if (auto* game = first<JumpingRopeGameController>())
        game->heroAnimationEnded();
}

std::optional<Vec2> JumpingRopeTobrik::handleEnd(Side side) const {
    const auto hand = bone(side == Side::Left ? "hand_left" : "hand_right");
    if (!hand)
        return std::nullopt;
    // The hand hangs straight down at rest, and its angle turns it clockwise from there.
    const double turned = radians(hand->worldAngleX);
    return hand->position() + Vec2(-std::sin(turned), std::cos(turned)) * (HandleReach * std::abs(hand->worldScaleY));
}

std::optional<Vec2> JumpingRopeTobrik::feet() const {
    const auto left = bone("foot_left"), right = bone("foot_right");
    if (!left || !right)
        return std::nullopt;
    return (left->position() + right->position()) / 2;
}

} // namespace tobrik
