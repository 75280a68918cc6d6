#include "minigames/punching_bag/punching_bag_tobrik.h"

#include "core/sound.h"
#include "minigames/punching_bag/punch_bag.h"
#include "minigames/punching_bag/punching_bag_game.h"

namespace tobrik {

namespace {

// In the failed swing: the haymaker that finds nothing, and the bag that comes back and finds him.
constexpr double WhooshFrame = 26;
constexpr double BonkFrame = 77;

} // namespace

void PunchingBagTobrik::onCreate() {
    PlayerMini::onCreate();
    scale = uniform(1.5 * SceneScale());
    depth = 1;
    play(Bounce);
}

// The bag may carry the target away between the touch and the release, so a tap that came down on it counts.
void PunchingBagTobrik::onGlobalPress() {
    const auto* target = instanceAt<PunchingBagClick>(input().pointer());
    targetPressed = target ? target->serial() : -1;
}

bool PunchingBagTobrik::pressedOnTarget() const {
    const auto* target = first<PunchingBagClick>();
    return target && target->serial() == targetPressed;
}

void PunchingBagTobrik::onGlobalRelease() {
    if (auto* game = first<PunchingBagGameController>())
        game->judgeTap(input().pointer());
}

void PunchingBagTobrik::onStep() {
    PlayerMini::onStep();
    if (plays(FailedSwing)) {
        cue(WhooshFrame, "snd_PunchingBagWhoosh");
        cue(BonkFrame, "snd_PunchingBagBonk");
    }
    lastFrame = frame();
}

void PunchingBagTobrik::cue(double cueFrame, std::string_view sound) const {
    if (lastFrame < cueFrame && frame() >= cueFrame)
        PlaySound(sound);
}

void PunchingBagTobrik::onAnimationEnd() {
    if (auto* game = first<PunchingBagGameController>())
        game->nextMove();
}

} // namespace tobrik
