/*
 * Decides whether a shop may be entered, opens its panel and fills it with the cards of one page.
 * ReloadShopPage clears the middle and bottom groups and then walks down the panel, with marginBot
 * as the height of the next card. The return card comes after the list, since its place depends on
 * where the list ended. Only then is the middle group fitted, because the return card also settles
 * botPosY.
 */
#include "home/shop/shop.h"

#include "core/gating.h"
#include "core/log.h"
#include "core/user_data.h"
#include "home/shop/button_shop_ui.h"
#include "ui/grid_controller.h"
#include "ui/grid_page.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr int PocketMoney = 2;

constexpr double CardGap = 8;
constexpr double ScrollAreaInset = 10;
// Above and below the return card, when it stands under the list.
constexpr double GapAboveReturn = 24;
constexpr double GapBelowReturn = 10;

std::string shopLayout(InventoryType type) {
    return std::string("lo_grid_") + InventoryNames[type];
}

// Gives null if the page creates an element of another type; the callers then skip setting it up.
ButtonShopUI* createCard(const GridPage& page, Vec2 position) {
    ItemUI& element = page.createElement(position);
    element.group = Group::Mid;
    return dynamic_cast<ButtonShopUI*>(&element);
}

/// After the cards if there is room for it, and otherwise fixed at the panel's bottom.
void addReturnCard(GridController& panel, const GridPage& page, InventoryType type, double rowPitch) {
    // Starts again from the full content area, so the space given to the return card of an earlier
    // page doesn't add up.
    panel.botPosY = panel.contentBottom();
    ButtonShopUI* card = createCard(page, {panel.x, panel.marginBot});
    if (!card)
        return;
    card->showReturn(type);
    panel.botPosY -= GapAboveReturn + card->height() + GapBelowReturn;
    // With a contentBottom() of 1000, a card 120 high and a rowPitch of 128, botPosY is 1000 - 154
    // = 846 and the other limit is 1000 - 152 = 848. A list that ends at 800 has the card right
    // after it; one that ends at 900 gets it fixed at 846 + 24 = 870.
    if (panel.marginBot > std::min(panel.botPosY, panel.contentBottom() - (rowPitch + GapAboveReturn))) {
        card->group = Group::Bot;
        card->y = panel.botPosY + GapAboveReturn;
    }
}

} // namespace

// The block has to be clear for everyone; past that, a hero who isn't an adult needs at least 2
// coins.
bool IsShopOpen(InventoryType type) {
    return !CheckIfBlocked(type == InventoryType::Fridge ? Block::P_FRIDGE : Block::P_BENCH) &&
           (userData->isAdult() || userData->money >= PocketMoney);
}

void OpenShop(InventoryType type) {
    SpawnGrid(shopLayout(type));
}

void ReloadShopPage(const std::string& pageName) {
    GridController* panel = OpenPanel();
    if (!panel)
        return;
    // An empty name is recorded too, but leaves the panel's elements as they are.
    panel->page = pageName;
    if (pageName.empty())
        return;
    const auto page = ReadGridPage(dataPath("panels\\pages\\" + pageName + ".ini"), "ReloadShopPage");
    if (!page)
        return;

    // The old cards go only once the page has been read, so a page that can't be read leaves them
    // standing.
    panel->destroyGroup(Group::Mid);
    panel->destroyGroup(Group::Bot);
    // A panel of any name other than the fridge's layout is taken for the bench.
    const InventoryType type =
        panel->name == shopLayout(InventoryType::Fridge) ? InventoryType::Fridge : InventoryType::Bench;
    const auto models = LoadItemModels(type);
    if (!models) {
        LogDebug("ReloadShopPage:: {} no such file", ItemModelPath(type).name);
        return;
    }

    const double rowPitch = Sprite(ButtonShopUI::CardPicture).height() + CardGap;
    panel->marginBot = panel->marginTop;
    for (const std::string& id : page->models) {
        if (const auto item = ReadItemModel(*models, id)) {
            if (ButtonShopUI* card = createCard(*page, {panel->x, panel->marginBot}))
                card->showItem(type, *item);
            // An id without a model takes up no row.
            panel->marginBot += rowPitch;
        }
    }
    addReturnCard(*panel, *page, type, rowPitch);
    panel->fitMiddleGroup(ScrollAreaInset);
    ShowPanel(true);
}

} // namespace tobrik
