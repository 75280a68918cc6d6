/*
 * Runs one row of the inventory panel, which is either an item that can be dragged out or, without
 * an item, the shortcut to the shop. A press on an item becomes a drag through the panel's pickUp,
 * and the panel calls putBack when it ends; the shortcut answers to a click instead.
 */
#include "home/items/inv_grid_item.h"

#include "core/draw_text.h"
#include "core/focus.h"
#include "core/log.h"
#include "core/sound.h"
#include "home/drawing.h"
#include "home/items/inv_drag_sprite.h"
#include "home/items/inv_grid.h"
#include "home/items/inventory.h"
#include "home/shop/shop.h"

namespace tobrik {

namespace {
constexpr int ShopFrame = 2;
/// How far the list may move under a finger that means to pull an item out.
constexpr double DragTolerance = 32;
} // namespace

InvGridItem::InvGridItem(InvGrid& panel, std::optional<ItemModel> item) : item(std::move(item)), gridID(panel) {}

InvGridItem* InvGridItem::firstItem() {
    return first<InvGridItem>([](const InvGridItem& entry) { return !entry.isShortcut(); });
}

void InvGridItem::onCreate() {
    ItemUI::onCreate();
    depth = InvGrid::Depth - 1;
    if (item) {
        itemID = InventoryNames[gridID->type];
        setSprite("spr_InvItemShadow");
        iconSprite = LoadItemIcon(*item, "SpawnInventoryGrid");
        gridCtrl = *gridID;
    } else {
        itemID = "OpenShop";
        setSprite("spr_BtnStatusUI");
        setFrame(ShopFrame);
    }
}

void InvGridItem::onPress() {
    if (!gridID->fadeEvent())
        ItemUI::onPress();
}

// Movement past the tolerance scrolls the list while the finger stays within the row's width. For
// a row 400 wide centred at 360, 40 pixels of movement with the finger at 500 is a swipe, but at
// 570 it isn't.
bool InvGridItem::isSwipe(double moved) const {
    return moved > DragTolerance && std::abs(input().pointer().x - x) <= width() / 2;
}

void InvGridItem::onPressed() {
    if (isShortcut())
        return;
    // If the finger is already up, no drag may start, because the release that would end it has
    // passed.
    itemSelected = input().pointerHeld();
    if (itemSelected)
        gridID->pickUp(*this);
    else
        endPress();
}

void InvGridItem::putBack() {
    itemSelected = false;
    // From 0, onStep fades the icon back into the row.
    iconAlpha = 0;
    endPress();
}

void InvGridItem::endPress() {
    isPressed = false;
    gridID->swipeElemPressed = false;
    FocusReset();
}

void InvGridItem::onClick() {
    if (!isShortcut())
        return;
    OpenShop(gridID->type);
    PlaySound(ClickSound);
}

void InvGridItem::onStep() {
    iconAlpha = std::min(1.0, iconAlpha + DropFadeStep);
}

void InvGridItem::InvGridItemDraw(Canvas& canvas) const {
    DrawStyle look = fadedStyle();
    canvas.draw(sprite(), position(), look);
    if (isShortcut())
        return;

    look.scale = uniform(ListIconScale);
    look.alpha *= iconAlpha;
    // While the item is dragged its icon is left out here, as the drag sprite shows it; the count
    // stays.
    if (!itemSelected)
        DrawCentred(canvas, iconSprite, middle(), look);
    canvas.alpha = alpha;
    canvas.align(HAlign::Right, VAlign::Middle);
    draw_text_outline(canvas, {x + width() / 2 - 16, y + height() - 32},
                      fmt::format("x{}", CountOwned(gridID->type, item->id)), Black, White, 24);
    if (isDebugMode)
        DrawItemDetails(canvas, {x - width() / 2, y}, *item);
}

} // namespace tobrik
