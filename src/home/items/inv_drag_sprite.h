#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The picture of an item that chases the finger during a drag, and fades where it is dropped.
class InvDragSprite : public Instance {
public:
    void pickUp(const Sprite& icon, Vec2 position);
    /// What was eaten also shrinks as it fades.
    void drop(bool eaten);
    /// True from the pick-up until the picture has faded.
    bool showsItem() const { return isHeld || iconAlpha > 0; }

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    Sprite DNDItemIcon;
    bool isHeld = false;
    double iconAlpha = 0;
    double iconScale = 1;
    double shrink = 0;
    double speed = 25;
};

/// The opacity that an item's picture loses in a frame after a drop, and gains back in the list.
inline constexpr double DropFadeStep = 0.09;

/// Whether an item is being dragged, or still fading after its drop.
bool IsItemInHand();

} // namespace tobrik
