/*
 * One timer slot settles both presses and releases: ifFocusSet tells dispatch which of the two it
 * is handling, and only a button that holds the shared focus by then goes on.
 */
#include "services/velads/focusable.h"

#include "core/focus.h"

#include <utility>

namespace tobrik {

void velads_focusable::onTimer(int slot) {
    if (slot == Dispatch)
        dispatch();
    else
        btn_pressed = false;
}

void velads_focusable::onPress() {
    FocusSet(*this, isGridComponent);
    ifFocusSet = true;
    arm(Dispatch, 1);
}

void velads_focusable::onRelease() {
    if (!btn_pressed)
        return;
    ifFocusSet = false;
    arm(Dispatch, 1);
    // Outlasts the dispatch by a frame, so onClick still finds btn_pressed set.
    arm(PressedLookOff, 2);
}

void velads_focusable::cancelPress() {
    disarm(PressedLookOff);
    btn_pressed = ifFocusSet = false;
    if (FocusCompare(*this))
        FocusReset();
}

void velads_focusable::dispatch() {
    const bool isPress = std::exchange(ifFocusSet, false);
    if (!FocusCompare(*this))
        return;
    if (isPress) {
        btn_pressed = true;
    } else {
        FocusReset();
        onClick();
    }
}

} // namespace tobrik
