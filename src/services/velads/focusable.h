#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The package's own small button base, so that it needs nothing of the game's panels but the shared focus. A press
/// shows a frame later, if this button won the focus, and the click comes a frame after the release.
class velads_focusable : public Instance {
public:
    bool btn_pressed = false;

protected:
    virtual void onClick() {}

    void onCreate() override { animationSpeed = 0; }
    void onTimer(int slot) override;
    void onPress() override;
    void onRelease() override;
    void onPointerLeave() override { cancelPress(); }

    void cancelPress();

    bool isGridComponent = false;

private:
    enum Timer { PressedLookOff, Dispatch };

    void dispatch();

    bool ifFocusSet = false; ///< From a press until its dispatch.
};

} // namespace tobrik
