/*
 * Shows a dragged item's picture in two phases: while held it steers towards the pointer, and
 * after drop it stands still and fades.
 */
#include "home/items/inv_drag_sprite.h"

#include "home/drawing.h"

namespace tobrik {

bool IsItemInHand() {
    const InvDragSprite* dragged = first<InvDragSprite>();
    return dragged && dragged->showsItem();
}

void InvDragSprite::onCreate() {
    depth = -10'000;
}

void InvDragSprite::pickUp(const Sprite& icon, Vec2 position) {
    DNDItemIcon = icon;
    isHeld = true;
    iconAlpha = iconScale = 1;
    moveTo(position);
}

void InvDragSprite::drop(bool eaten) {
    isHeld = false;
    shrink = eaten ? DropFadeStep : 0;
    speed = 0;
    velocity = {};
}

void InvDragSprite::onStep() {
    if (isHeld) {
        const Vec2 way = input().pointer() - position();
        // It speeds up by a hundredth of the distance but never overshoots: 200 pixels away, 25
        // becomes 27; 10 pixels away, it is cut to 10.
        speed = std::min(way.length(), speed + way.length() / 100);
        velocity = polar(speed, headingOf(way));
    } else {
        // From 1, steps of 0.09 take 12 frames to reach 0.
        iconAlpha = std::max(0.0, iconAlpha - DropFadeStep);
        iconScale = std::max(0.0, iconScale - shrink);
    }
}

void InvDragSprite::onDraw(Canvas& canvas) {
    if (showsItem())
        DrawCentred(canvas, DNDItemIcon, position(), {.scale = uniform(iconScale), .alpha = alpha * iconAlpha});
}

} // namespace tobrik
