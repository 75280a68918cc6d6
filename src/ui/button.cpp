/*
 * Turns press, release and leave events into clicks, with timers between the steps. A press claims
 * the focus and arms Dispatch; when that fires, dispatch() goes on only if this button holds the
 * focus. In a list it then waits for ConfirmPress, which tells a press from a swipe. A release
 * arms Dispatch once more, and that run makes the click.
 */
#include "ui/button.h"

#include "core/focus.h"
#include "core/gating.h"
#include "core/particles.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

#include <utility>

namespace tobrik {

namespace {
constexpr int PressedLookFrames = 2;

// The guide's pulse, in degrees of its phase.
constexpr int guideValInc = 6;
constexpr int guideValIncMax = 360;
// The phase must land on this value exactly for the pulse to end: steps of 6 reach 90 from 0 in 15
// frames.
constexpr int GuideBrightest = 90;
} // namespace

void ButtonSingleImage::SetGuide(bool enable) {
    guideEnabled = enable;
    if (enable)
        arm(GuidePulse, 1);
}

void ButtonSingleImage::setBlock(Block block) {
    blockName = block;
    refreshBlock();
}

void ButtonSingleImage::refreshBlock() {
    isBlocked = blockName && CheckIfBlocked(*blockName);
}

void ButtonSingleImage::onCreate() {
    animationSpeed = 0;
    if (ScrollContainer* panel = OpenPanel()) {
        gridCtrl = panel;
        isGridComponent = true;
        depth += panel->depth;
    }
}

void ButtonSingleImage::onTimer(int slot) {
    switch (slot) {
    case GuidePulse: pulse(); break;
    case PressedLookOff: isPressed = false; break;
    case ConfirmPress: confirmPress(); break;
    case Dispatch: dispatch(); break;
    }
}

void ButtonSingleImage::onPress() {
    if (!isBlocked && !IsPanelFading())
        claimPress(isGridComponent);
}

void ButtonSingleImage::claimPress(bool asGridComponent) {
    FocusSet(*this, asGridComponent);
    ifFocusSet = true;
    arm(Dispatch, 1);
}

void ButtonSingleImage::onRelease() {
    // A release that comes before ConfirmPress still counts as a tap, and the pending check is
    // dropped.
    if (!isPressed && !isArmed(ConfirmPress))
        return;
    isPressed = true;
    ifFocusSet = false;
    disarm(ConfirmPress);
    arm(Dispatch, 1);
    arm(PressedLookOff, PressedLookFrames);
}

void ButtonSingleImage::onPointerLeave() {
    disarm(PressedLookOff);
    isPressed = false;
    if (FocusCompare(*this))
        FocusReset();
    ifFocusSet = false;
    onReleased();
}

void ButtonSingleImage::onDraw(Canvas& canvas) {
    if (!isBlocked)
        canvas.draw(sprite(), position(), buttonStyle());
}

DrawStyle ButtonSingleImage::pressedStyle() const {
    DrawStyle style = drawStyle();
    if (isPressed) {
        style.tint = PressedColor;
        style.alpha *= PressedColorAlpha;
    }
    return style;
}

DrawStyle ButtonSingleImage::buttonStyle() const {
    DrawStyle style = pressedStyle();
    style.alpha *= guideAlpha;
    return style;
}

void ButtonSingleImage::dispatch() {
    // The flag is cleared even if another control won the focus, so it cannot make a later release
    // look like a press.
    const bool isPress = std::exchange(ifFocusSet, false);
    if (!FocusCompare(*this))
        return;

    if (!isPress) {
        if (gridCtrl)
            gridCtrl->swipeElemPressed = false;
        // The focus is given up before onClick(), so a focus that the action sets is not wiped
        // afterwards.
        FocusReset();
        onReleased();
        onClick();
    } else if (gridCtrl) {
        pressedPosition = gridCtrl->along(position());
        // A cooldown of 0 waits 1 frame, one of 5 waits 6.
        arm(ConfirmPress, std::ceil(swipeElemCooldown + 0.1));
    } else {
        isPressed = true;
        onPressed();
    }
}

void ButtonSingleImage::confirmPress() {
    // By default a move of 1 pixel is still a press and one of 1.5 a swipe.
    isPressed = gridCtrl && !isSwipe(std::abs(gridCtrl->along(position()) - pressedPosition));
    if (!isPressed) {
        FocusReset();
        return;
    }
    gridCtrl->swipeElemPressed = true;
    onPressed();
}

void ButtonSingleImage::pulse() {
    guideValX = (guideValX + guideValInc) % guideValIncMax;
    if (guideValX == 0)
        particle_create(Burst::GuideRing, position(), depth - 10);
    // Alpha swings between 0.5 and 1. At phase 90 it is 0.75 + 0.25 = 1, so a guide that was
    // switched off leaves the button at full alpha.
    guideAlpha = 0.75 + std::sin(radians(guideValX)) / 4;
    if (guideEnabled || guideValX != GuideBrightest)
        arm(GuidePulse, 1);
}

} // namespace tobrik
