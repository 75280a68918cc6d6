#include "minigames/punching_bag/punching_bag_tobrik.h"

#include "minigames/punching_bag/punch_bag.h"
#include "minigames/punching_bag/punching_bag_game.h"

namespace tobrik {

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

void PunchingBagTobrik::onAnimationEnd() {
    if (auto* game = first<PunchingBagGameController>())
        game->nextMove();
}

} // namespace tobrik
