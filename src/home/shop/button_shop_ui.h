#pragma once

#include "home/shop/item_effects.h"
#include "ui/item_ui.h"

namespace tobrik {

/// An element of a shop panel: a tab that opens a page, a card that sells one item, or the card that leads back to the
/// tabs.
class ButtonShopUI : public ItemUI {
public:
    static constexpr std::string_view CardPicture = "spr_BtnShopItem";

    enum class Mode { TooExpensive, Locked, Buyable };

    bool setUp(const LayoutCell& cell, std::string_view layoutName) override;
    void showItem(InventoryType type, const ItemModel& model);
    void showReturn(InventoryType type);

    Mode cfgBtnMode() const;
    void onClick() override;
    std::string identity() const override;

private:
    enum class Role { Plain, Tab, Card, Return };

    /// How the element is drawn: brightly, or dimmed while it is pressed or can't be used.
    struct Look {
        DrawStyle picture;
        Colour text;
        Colour price;
    };

    void drawItem(Canvas& canvas) override;

    void BuyShopItem();
    Look look() const;
    void drawCard(Canvas& canvas, const Look& look) const;
    void drawOffer(Canvas& canvas, const Look& look) const;
    void drawLevelLock(Canvas& canvas) const;
    void drawTab(Canvas& canvas, const Look& look) const;
    void drawCaption(Canvas& canvas) const;
    double left() const { return x - sprite().origin().x; }

    Role role = Role::Plain;
    std::string textAction; ///< The caption.

    std::string pageIndex; ///< The page that a tab opens.
    std::optional<int> pageIcon;
    int pageAlign = 0; ///< The side of the tab that its icon is on: -1 left, 1 right.

    InventoryType shoptype = InventoryType::Fridge;
    ItemModel item;
    Sprite iconSprite;
    std::array<std::optional<ItemEffect>, 2> cfgStatus;
};

} // namespace tobrik
