#pragma once

#include "home/items/item_model.h"
#include "ui/item_ui.h"

namespace tobrik {

class InvGrid;

/// An entry of the inventory panel: an item with its count, or the shortcut to the shop.
class InvGridItem : public ItemUI {
public:
    /// Without an item it is the shortcut.
    explicit InvGridItem(InvGrid& panel, std::optional<ItemModel> item = std::nullopt);

    /// The topmost entry that is an item; null if there is none.
    static InvGridItem* firstItem();

    bool isShortcut() const { return !item; }
    Vec2 middle() const { return {x, y + height() / 2}; }
    /// Ends the drag of its item, whose picture fades back into the list.
    void putBack();
    /// Draws it wherever it stands, unclipped.
    void InvGridItemDraw(Canvas& canvas) const;

    void onClick() override;
    std::string identity() const override { return item ? item->id : itemID; }

    const std::optional<ItemModel> item;
    Sprite iconSprite;

private:
    void onCreate() override;
    void onPress() override;
    void onPressed() override;
    bool isSwipe(double moved) const override;
    void onStep() override;
    void drawItem(Canvas& canvas) override { InvGridItemDraw(canvas); }

    void endPress();

    Handle<InvGrid> gridID;
    bool itemSelected = false; ///< Its item is being dragged.
    double iconAlpha = 1;
};

} // namespace tobrik
