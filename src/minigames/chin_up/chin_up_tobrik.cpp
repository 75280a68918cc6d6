#include "minigames/chin_up/chin_up_tobrik.h"

#include "core/mini_data.h"
#include "core/sound.h"
#include "minigames/chin_up/chin_up_game.h"

namespace tobrik {

namespace {

/// The handle hangs this far left of him and above his head, in a view of the room's size.
constexpr Vec2 HangingHandle = {-154, -30};

// How much of an animation has played when his hands close on the handle, and when the failed pull flings it away.
constexpr double PullGrip = 1.0 / 3;
constexpr double FailGrip = 1.0 / 5;
constexpr double FailLetGo = 1.0 / 2;

using AnimState = ChinUpGameController::AnimState;

} // namespace

void ChinUpTobrik::onCreate() {
    PlayerMini::onCreate();
    scale = uniform(1.4 * ViewScale());
    depth = -1000;
    play(Idle);
}

void ChinUpTobrik::onGlobalPress() {
    if (!ctrl || ctrl->isShootPerform || ctrl->isWinning)
        return;
    ctrl->isMousePressed = true;
    ctrl->isMouseRelease = false;
    if (!ctrl->isSavedMousePosY) {
        ctrl->pressedMousePosY = input().pointer().y;
        ctrl->isSavedMousePosY = true;
    }
}

void ChinUpTobrik::onGlobalRelease() {
    if (!ctrl)
        return;
    // A finger lifted while a pull is shown launches nothing, but is up: else the power would go on being measured
    // from wherever the pointer was last.
    if (ctrl->isMousePressed && !ctrl->isShootPerform && !ctrl->isWinning)
        ctrl->isShoot = true;
    ctrl->isMousePressed = false;
    ctrl->isMouseRelease = true;
}

double ChinUpTobrik::played() const {
    const double length = skeleton().frameCount();
    return length > 0 ? frame() / length : 0;
}

bool ChinUpTobrik::holdsHandle() const {
    return (plays(Fail) && played() > FailGrip) || (plays(Pull) && played() > PullGrip);
}

Vec2 ChinUpTobrik::handlePosition() const {
    if (holdsHandle())
        if (const auto hand = bone("hand_left"))
            return hand->position();
    return {x + HangingHandle.x * ViewScale(), y - referenceHeight() * scale.y + HangingHandle.y * ViewScale()};
}

void ChinUpTobrik::onAnimationEnd() {
    if (!ctrl)
        return;
    ChinUpGameController& game = *ctrl;
    switch (game.animState) {
    case AnimState::Idle: play(Idle); break;
    case AnimState::Pull:
        PlaySound("snd_ChinUpPull");
        play(Pull);
        game.animState = AnimState::LowerArms;
        break;
    case AnimState::Fail:
        PlaySound("snd_ChinUpFling");
        play(Fail);
        game.isShootPerform = false;
        game.isSavedMousePosY = false;
        game.animState = AnimState::End;
        break;
    case AnimState::End:
        // He stays where he landed, behind the end panel.
        freezeAtEnd();
        if (!miniData->isPause)
            MiniGame_DataEnd();
        break;
    case AnimState::LowerArms:
        play(LowerArms);
        game.animState = AnimState::Rest;
        break;
    case AnimState::Rest:
        play(Idle);
        game.allowBarHeightInc = true;
        game.animState = AnimState::Idle;
        break;
    }
}

void ChinUpTobrik::onDraw(Canvas& canvas) {
    if (!ctrl) {
        PlayerMini::onDraw(canvas);
        return;
    }
    if (plays(Fail) && played() > FailLetGo)
        ctrl->allowDrawChinUp = false;
    if (ctrl->allowDrawChinUp)
        canvas.draw("spr_ChinUpChin", handlePosition(), {.scale = uniform(ViewScale())});
    PlayerMini::onDraw(canvas);
}

} // namespace tobrik
