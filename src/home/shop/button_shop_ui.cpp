/*
 * Runs the three kinds of shop button: page tabs, item cards and the way back. setUp, showItem or
 * showReturn gives the button its role, and that role decides its identity, its click and its
 * drawing. cfgBtnMode is worked out afresh from level, age and money whenever it is asked, so
 * clicks and looks follow the current user data. A purchase goes from onClick, which checks the
 * mode, to BuyShopItem, which carries it out.
 */
#include "home/shop/button_shop_ui.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/texts.h"
#include "core/values.h"
#include "home/drawing.h"
#include "home/flat/btn_room_action.h"
#include "home/items/inventory.h"
#include "home/shop/shop_sprite.h"
#include "home/tutorial/tutorial.h"
#include "services/services.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

bool ButtonShopUI::setUp(const LayoutCell& cell, std::string_view) {
    // Any other id keeps its role and takes the sprite named by that id.
    if (itemID != "BtnShopPage") {
        useSpriteOfId();
        return true;
    }
    role = Role::Tab;
    setSprite("spr_BtnShopPage");
    textAction = cell.text;
    pageIndex = cell.page;
    // Without a usable number pageIcon stays empty, and the button is drawn as a plain caption.
    // Icon 0 is a real icon.
    if (const int icon = roundToInt(string_number(cell.picon, -1)); icon >= 0)
        pageIcon = icon;
    // Gives 1 for RIGHT, -1 for LEFT and 0 for anything else.
    pageAlign = (cell.palign == "RIGHT") - (cell.palign == "LEFT");
    return true;
}

void ButtonShopUI::showItem(InventoryType type, const ItemModel& model) {
    role = Role::Card;
    setSprite(CardPicture);
    shoptype = type;
    item = model;
    iconSprite = LoadItemIcon(item, "ReloadShopPage");
    cfgStatus = DescribeEffects(item);
}

void ButtonShopUI::showReturn(InventoryType type) {
    role = Role::Return;
    setSprite("spr_BtnShopReturn");
    shoptype = type;
    textAction = GetText("settings#return");
}

std::string ButtonShopUI::identity() const {
    switch (role) {
    case Role::Tab: return pageIndex;
    case Role::Card: return item.id;
    case Role::Return: return fmt::format("{}_back", InventoryNames[shoptype]);
    default: return itemID;
    }
}

// An empty pageIcon compares as less than 0, so a tab without an icon isn't locked for a baby or
// kid.
ButtonShopUI::Mode ButtonShopUI::cfgBtnMode() const {
    // A baby or kid has only the first tab.
    if (role == Role::Tab)
        return pageIcon > 0 && !userData->isAdult() ? Mode::Locked : Mode::Buyable;
    // The level is checked before the money: at level 4, an item that requires 5 is Locked however
    // rich the player is.
    if (userData->level < item.requirement)
        return Mode::Locked;
    return CompareMoney(item.price) < 0 ? Mode::TooExpensive : Mode::Buyable;
}

void ButtonShopUI::onClick() {
    GridController* panel = OpenPanel();
    // A card with a price of 0 or less does nothing when clicked.
    const bool hasAction = role == Role::Tab || (role == Role::Card && item.price > 0);
    if (role == Role::Return && panel) {
        panel->goBack();
    } else if (hasAction && cfgBtnMode() != Mode::Buyable) {
        PlaySound(RefuseSound);
    } else if (hasAction && role == Role::Card) {
        BuyShopItem();
    } else if (hasAction && panel) {
        PlaySound(ClickSound);
        // Opens the page under the current panel's own name, so the tab switches pages within the
        // same layout.
        SpawnGridPage(panel->name, pageIndex);
    }
    LogDebug("OnClick: {}.{}:{}:{}", className(), itemID, item.name, textAction);
    SaveData();
}

// Does not check money or level itself; the caller must have found the mode Buyable.
void ButtonShopUI::BuyShopItem() {
    AddMoney(-item.price);
    DailyQuestAdvance(QuestGroup::Spend, "money", item.price);
    AddConsumable(shoptype, item.id, 1);
    SendAnalytics("item", "buy", item.id);
    ++gameData->shopPurchases;
    // The flying picture is decoration: without a room button to fly to, the purchase still
    // counts.
    if (const BtnRoomAction* button = first<BtnRoomAction>())
        create<ShopSprite>({left() + 30, y}, *this, iconSprite, *button);
    PlaySound("snd_Purchase");
    // The tutorial moves on just while a baby or kid still has meals to eat for his stage.
    if (!userData->isAdult() && userData->ageAdvReq.food > 0)
        TutorialProgress(TutorialStep::Buy);
}

ButtonShopUI::Look ButtonShopUI::look() const {
    // What can't be bought looks the same as a pressed button: grey and dimmed.
    if (isPressed || cfgBtnMode() != Mode::Buyable)
        return {{.tint = Grey, .alpha = fadedAlpha() * PressedColorAlpha}, rgb(192, 192, 192), rgb(120, 80, 10)};
    return {{.tint = tint, .alpha = fadedAlpha()}, White, Orange};
}

void ButtonShopUI::drawItem(Canvas& canvas) {
    const Look current = look();
    canvas.draw(sprite(), position(), current.picture);
    canvas.alignCentre();
    canvas.alpha = current.picture.alpha;
    // Tests whether pageIcon is present, not its value, so icon 0 is drawn as a tab too. A return
    // button has none and gets the caption.
    if (role == Role::Card)
        drawCard(canvas, current);
    else if (pageIcon)
        drawTab(canvas, current);
    else
        drawCaption(canvas);
}

void ButtonShopUI::drawCard(Canvas& canvas, const Look& look) const {
    const Vec2 iconCentre = {left() + 35 + Sprite("spr_InvItemShadow").width() / 2, y + height() / 2 + 5};
    DrawStyle iconStyle = look.picture;
    iconStyle.scale = uniform(ListIconScale);
    DrawCentred(canvas, iconSprite, iconCentre, iconStyle);

    // A card without a name shows nothing but its picture.
    if (!item.name.empty()) {
        // An item that is merely too expensive still shows its price, in the dimmed look.
        if (cfgBtnMode() == Mode::Locked)
            drawLevelLock(canvas);
        else
            drawOffer(canvas, look);

        // Both branches above leave their own alpha or alignment on the canvas, so these are set
        // again before the name is drawn.
        canvas.alpha = look.picture.alpha;
        canvas.align(HAlign::Left, VAlign::Top);
        draw_text_outline(canvas, {left() + 180, y + 35}, item.name, Black, look.text, 24);
        // With a second effect the lines start higher, at 75 and 120; a single one sits between
        // them at 95.
        double lineY = y + (cfgStatus[1] ? 75 : 95);
        for (const auto& effect : cfgStatus) {
            if (effect) {
                canvas.draw("spr_ShopStatusIcon", {left() + 200, lineY},
                            {.frame = effect->icon, .tint = look.text, .alpha = look.picture.alpha});
                draw_text_outline(canvas, {left() + 230, lineY}, effect->text, Grey, look.text, 24);
            }
            // Advances for an empty slot too, so each effect keeps its row.
            lineY += 45;
        }
    }

    if (isDebugMode) {
        canvas.colour = engine::Magenta;
        canvas.fillCircle(iconCentre, 10);
        DrawItemDetails(canvas, {x + 140, y + height() / 2 - 80}, item);
    }
}

void ButtonShopUI::drawOffer(Canvas& canvas, const Look& look) const {
    draw_text_outline(canvas, {left() + 32, y + 32}, std::to_string(CountOwned(shoptype, item.id)), Grey, look.text,
                      24);

    const Sprite bar = "spr_ShopPriceBar";
    // The bar, its icon and the price are placed relative to this point, so they move together.
    const Vec2 anchor = {x + width() / 2 - 30, y + height() - bar.height()};
    canvas.draw(bar, anchor, look.picture);
    canvas.draw("spr_IconPrice", anchor + Vec2(15 - bar.width(), -17), look.picture);
    // Aligned right so that a longer price grows to the left, away from the card's edge.
    canvas.hAlign = HAlign::Right;
    draw_text_outline(canvas, anchor - Vec2(15, 0), fmt::format("{} $", item.price), look.text, look.price, 24);
}

void ButtonShopUI::drawLevelLock(Canvas& canvas) const {
    const Sprite lock = "spr_ShopStarLock";
    const Vec2 centre = {x + (width() - lock.width()) / 2 - 15, y + height() / 2};
    // Leaves out the dimming of the locked card, so the required level stands out from it.
    canvas.alpha = fadedAlpha();
    canvas.draw(lock, centre, {.alpha = fadedAlpha()});
    draw_text_outline(canvas, centre, LevelText(item.requirement), Black, White, 24);
}

void ButtonShopUI::drawTab(Canvas& canvas, const Look& look) const {
    const Vec2 middle = {left() + width() / 2, y + height() / 2};
    // Icon and caption move to opposite sides: for a width of 240 and RIGHT, the icon goes 60 to
    // the right and the text 40 to the left. With alignment 0 both are centred.
    canvas.draw("spr_ShopPageIcon", middle + Vec2(pageAlign * width() / 4, 0), WithFrame(look.picture, *pageIcon));
    draw_text_outline(canvas, middle - Vec2(pageAlign * width() / 6, 0), textAction, Black, White, 24);
}

void ButtonShopUI::drawCaption(Canvas& canvas) const {
    // Multiplies the alpha that drawItem has already set, so a pressed caption is dimmer than its
    // button.
    if (isPressed)
        canvas.alpha *= 0.7;
    draw_text_outline(canvas, {x + width() * 0.13, y + height() / 2}, textAction, isPressed ? Grey : White,
                      isPressed ? engine::DarkGrey : Grey, 32);
}

} // namespace tobrik
