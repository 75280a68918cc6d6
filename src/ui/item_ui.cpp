/*
 * Confines a scrolling element to its container, both for presses and for drawing, and holds back
 * presses on any element during its cooldown.
 */
#include "ui/item_ui.h"

#include "core/game_data.h"

namespace tobrik {

void ItemUI::onCreate() {
    PanelControl::onCreate();
    style = gameData->defaultStyle;
}

void ItemUI::onPress() {
    const bool isClippedAway = swipe && gridCtrl && !gridCtrl->swipeGridArea.contains(input().pointer());
    if (!isClippedAway && !isCooldownActive)
        PanelControl::onPress();
}

void ItemUI::onDraw(Canvas& canvas) {
    // A scrolling element without a container is not drawn.
    if (!swipe || (gridCtrl && canvas.view() == gridCtrl->clipView))
        drawItem(canvas);
}

void ItemUI::useSpriteOfId() {
    if (const Sprite picture = Sprite::find("spr_" + itemID))
        setSprite(picture);
}

} // namespace tobrik
