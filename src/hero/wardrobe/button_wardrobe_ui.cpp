/*
 * Draws the wardrobe's cards and carries out what a tap on one does. showModel fills a card from
 * its model section, and WardrobeHighlight then derives every card's state from the unlocked
 * items, the hero's level and the skins in outfitData. A tap acts on that state: it takes off,
 * previews, buys or wears. Changes to the clothes are followed by WardrobeHighlight and SaveData,
 * in that order. The offer is the one state that WardrobeHighlight never gives but wipes out, so
 * the click code sets it afterwards.
 */
#include "hero/wardrobe/button_wardrobe_ui.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/outfit_data.h"
#include "core/particles.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "hero/wardrobe/unlocking.h"
#include "hero/wearing.h"
#include "home/home.h"
#include "services/services.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view WearSound = "snd_Wear";
constexpr std::string_view PurchaseSound = "snd_Purchase";

constexpr std::string_view BlankIcon = "wardrobe\\gfx_iconBlank.png";
constexpr std::string_view BlankOutfitIcon = "wardrobe\\gfx_iconOutfitBlank.png";

// The origin goes to the middle because drawItem places icons by the card's centre.
Sprite loadCentred(const engine::Path& path) {
    Sprite picture = Sprite::load(path);
    picture.setOrigin(picture.size() / 2);
    return picture;
}
/// The width at which a card shows its icon: a garment's a little inside its card, a whole outfit's at its own, and the
/// sign for taking everything off a little smaller, since it has no card.
constexpr double ItemIconSize = 112;
constexpr double OutfitIconSize = 256;
constexpr double BareOutfitIconSize = 184;

/// The frames of the card that are laid over its icon.
enum Overlay { LevelLockOverlay = 3, OfferOverlay = 4 };
/// The frames of `spr_WardrobeStatus`.
enum Status { BigLock = 0, LockBadge = 3 };
constexpr Vec2 LockBadgeOffset = {30, 30};

constexpr Colour LevelColour = rgb(64, 64, 64);
constexpr Colour DebugColour = rgb(255, 160, 64);

DrawStyle WithFrame(DrawStyle style, int frame) {
    style.frame = frame;
    return style;
}

/// Whether a bone shows the model id's skin. A model id is its skin with "_" for the backslash.
bool wearsModel(const BoneSkins& worn, const std::string& modelId) {
    // The skin hat\red matches the model id hat_red. One bone is enough, so a garment that covers
    // several bones still counts once.
    return std::ranges::any_of(worn, [&](const auto& entry) {
        std::string asModel = entry.second;
        std::ranges::replace(asModel, '\\', '_');
        return !asModel.empty() && asModel == modelId;
    });
}

/// Only the bare body, and no trinket.
bool wearsNothing() {
    // On the body an empty entry and a skin ending in \blank both count as bare; a trinket's entry
    // has to be empty.
    const auto bare = [](const auto& entry) { return entry.second.empty() || entry.second.ends_with("\\blank"); };
    const auto none = [](const auto& entry) { return entry.second.empty(); };
    return std::ranges::all_of(outfitData->iActive, bare) && std::ranges::all_of(outfitData->tActive, none);
}

bool wearsSkin(const BoneSkins& worn, const std::string& skin) {
    return std::ranges::any_of(worn, [&](const auto& entry) { return entry.second == skin; });
}

} // namespace

void ButtonWardrobeUI::showModel(const IniFile& models, const std::string& id) {
    modelID = id;
    skin = models.text(id, "skin");
    icon = models.text(id, "icon");
    text = models.text(id, "title");
    reqlvl = models.integer(id, "reqlvl");
    price = models.integer(id, "price");
    reqlvlstring = GetText("rewardlvl#lvl") + " " + std::to_string(reqlvl);
    priceText = std::to_string(price);
    isBlank = skin.find("blank") != std::string::npos;
    // isOutfit() looks at the skin, so this has to come after the skin is read.
    if (isOutfit()) {
        outfitParts = ReadOutfitParts(models, id);
        // Pieces named body_red, blank_legs and an empty one give a size of 1. isWorn compares its
        // matches with this number.
        outfitSize = static_cast<int>(std::ranges::count_if(outfitParts, [](const auto& piece) {
            return !piece.second.empty() && !piece.second.starts_with("blank_");
        }));
    }
}

void ButtonWardrobeUI::loadIcon(std::string_view caller) {
    if (icon.empty()) {
        LogDebug("{}:: {}.icon is undefined", caller, modelID);
        return;
    }
    engine::Path path = dataPath("icons\\" + icon);
    if (!engine::fileExists(path)) {
        LogDebug("{}:: '{}' no such file", caller, path.name);
        engine::noteMissing(path.name);
        // The blank icon's name replaces the missing one, so a later load of this card goes
        // straight to it.
        icon = isOutfit() ? BlankOutfitIcon : BlankIcon;
        path = dataPath("icons\\" + icon);
    }
    iconSprite = loadCentred(path);
}

Sprite ButtonWardrobeUI::LoadPlaceholder(bool forOutfits) {
    return loadCentred(dataPath(fmt::format("icons\\{}", forOutfits ? BlankOutfitIcon : BlankIcon)));
}

// Both edges include the origin and the scale. With a region from 50 to 1000, a card whose right
// edge is at 49 loses its icon, and one at 51 comes back. At exactly 50 it keeps the state it had,
// so it doesn't flicker at the border.
void ButtonWardrobeUI::GridButtonMove(double regionLeft, double regionRight) {
    const double left = x - sprite().origin().x * scale.x;
    const double right = left + width();
    if (drawState && (left > regionRight || right < regionLeft)) {
        drawState = false;
        iconSprite = {};
    } else if (!drawState && left < regionRight && right > regionLeft) {
        drawState = true;
        iconDue = !iconSprite;
    }
}

void ButtonWardrobeUI::loadDueIcon() {
    // The flag is cleared even if the card has left the region again; GridButtonMove sets it anew
    // when the card returns.
    if (std::exchange(iconDue, false) && drawState)
        loadIcon("GridButtonMove");
}

bool ButtonWardrobeUI::isLevelLocked() const {
    // A level of 0 or less never locks. At reqlvl 5 the hero is locked out at level 4 and let in
    // at level 5.
    return reqlvl > 0 && reqlvl > userData->level;
}

bool ButtonWardrobeUI::isWorn() const {
    if (!isOutfit()) {
        // A way of taking a garment off never shows as worn. The one for trinkets does, when no
        // trinket is on.
        if (skin.starts_with("blank_") && skin != "blank_trinket")
            return false;
        const bool isTrinket = IsTrinket(skin) || skin == "blank_trinket";
        const BoneSkins& worn = isTrinket ? outfitData->tActive : outfitData->iActive;
        if (skin == "blank_trinket")
            return std::ranges::all_of(worn, [](const auto& entry) { return entry.second.empty(); });
        return wearsSkin(worn, skin);
    }

    // Having no pieces, it would match whatever he wore; it is worn when nothing else is.
    if (outfitSize == 0)
        return wearsNothing();
    // Only the outfit's real pieces are compared, so a garment on a part that it leaves blank
    // doesn't keep it from counting as worn.
    int pieces = 0;
    for (const std::string& part : GetPartNames()) {
        const auto found = outfitParts.find(part);
        if (found == outfitParts.end() || found->second.empty() || found->second.starts_with("blank_"))
            continue;
        const std::string& piece = found->second;
        pieces += wearsModel(IsTrinket(piece) ? outfitData->tActive : outfitData->iActive, piece);
    }
    return pieces == outfitSize;
}

void WardrobeHighlight() {
    bool unlocked = false;
    for (ButtonWardrobeUI& button : all<ButtonWardrobeUI>()) {
        using State = ButtonWardrobeUI::State;
        // The order of these steps matters: a free item is unlocked before the level lock is
        // tested, and only an owned item can become worn. An item without a skin counts as owned,
        // so it is never unlocked or sold.
        State state = IsWardrobeItemOwned(button.modelID) || button.skin.empty() ? State::Owned : State::Locked;
        // A gift is the player's as soon as the hero has its level.
        if (state == State::Locked && button.price <= 0 && !button.isLevelLocked()) {
            WardrobeUnlockItem(button.modelID, button.outfitParts);
            state = State::Owned;
            unlocked = true;
        }
        if (state == State::Locked && button.isLevelLocked())
            state = State::LevelLocked;
        if (state == State::Owned && !button.skin.empty() && button.isWorn())
            state = State::Worn;

        // The frame keeps the level lock apart, for drawItem to show, while the state folds it
        // into Locked, so that clicks have one case for both and ask isLevelLocked() for the
        // difference.
        button.setFrame(static_cast<int>(state));
        button.state = state == State::LevelLocked ? State::Locked : state;
        if (state == State::Worn && button.skin == "outfit_blank")
            AchievementsInc("ach_cloth_naked");
    }
    // Saved once after the loop, however many gifts were unlocked.
    if (unlocked)
        SaveData();
}

void ButtonWardrobeUI::onPress() {
    if (!skin.empty())
        ItemUI::onPress();
}

void ButtonWardrobeUI::WardrobeButtonClick() {
    if (skin.empty())
        return;
    // Kept because WardrobeHighlight below resets the state. For an item at 200 within the hero's
    // level, the first tap finds Locked and sets Offer with a preview; the second finds Offer
    // here, though the state is Locked again by then, and buys.
    const State before = state;
    if (before == State::Worn) {
        WardrobeTryReset();
        PlaySound(WearSound);
        if (isOutfit())
            wear("outfit_blank");
        else
            takeOff();
    } else if ((before == State::Locked || before == State::Offer) && price > 0) {
        const bool locked = isLevelLocked();
        // Ends an offer on any other card, so that at most one stands at a time.
        WardrobeHighlight();
        if (before != State::Offer && !locked) {
            state = State::Offer;
            WardrobeTrySet(skin, outfitParts);
        } else if (locked) {
            // Only shown, never sold: taps go between the preview and the clothes that he wears.
            SendAnalytics("wb", "block", modelID);
            // The last preview goes first; a second tap on the same card stops here and leaves the
            // hero in his own clothes.
            WardrobeTryReset();
            if (before != State::Offer) {
                PlaySound(RefuseSound);
                state = State::Offer;
                WardrobeTrySet(skin, outfitParts);
            }
        } else {
            buy();
        }
    } else if (before == State::Owned) {
        WardrobeTryReset();
        PlaySound(WearSound);
        wear(skin);
    }
}

void ButtonWardrobeUI::takeOff() {
    // Taking nothing off leaves nothing to do.
    if (!skin.starts_with("blank_"))
        TakeOffSkin(skin);
    // The states are read from what is worn, so this has to follow the change.
    WardrobeHighlight();
    SaveData();
}

// The value may differ from the card's own skin: a worn outfit is taken off by wearing
// outfit_blank.
void ButtonWardrobeUI::wear(const std::string& value) {
    SendAnalytics("wb", "wear", value);
    WardrobeTryReset();
    WearCloth(value, outfitParts);
    WardrobeHighlight();
    SaveData();
}

void ButtonWardrobeUI::buy() {
    if (CompareMoney(price) == -1) {
        SendAnalytics("wb", "block", modelID);
        // The click has just reset the state, so the offer is put back and the card goes on
        // showing its price.
        state = State::Offer;
        return;
    }
    PlaySound(PurchaseSound);
    DailyQuestAdvance(QuestGroup::Spend, "money", price);
    AddMoney(-price);
    SendAnalytics("wb", "buy", modelID);
    // Owned before it is worn, so that the WardrobeHighlight in wear() finds it unlocked and marks
    // it Worn. The save there comes after the payment, the unlocking and the change of clothes.
    WardrobeUnlockItem(modelID, outfitParts);
    particle_create(Burst::Flare, centre(), depth - 5);
    particle_create(Burst::Sparkle, centre(), depth - 5);
    wear(skin);
}

Vec2 ButtonWardrobeUI::centre() const {
    // The top left corner plus half the size, wherever the origin lies: at x 300 with an origin of
    // 10, scale 1 and a width of 120, the centre is at 350.
    return position() - sprite().origin() * scale + Vec2(width(), height()) / 2;
}

void ButtonWardrobeUI::drawItem(Canvas& canvas) {
    if (swipe && !drawState)
        return;
    const int frame = static_cast<int>(this->frame());
    const DrawStyle card = buttonStyle();
    const DrawStyle plain = {.scale = scale, .angle = angle, .alpha = fadedAlpha()};
    // Frames from 3 up are overlays, not cards, so frame 0 lies beneath them.
    if (!isBlank)
        canvas.draw(sprite(), position(), WithFrame(card, frame >= LevelLockOverlay ? 0 : frame));
    if (skin.empty()) {
        drawDebug(canvas);
        return;
    }

    DrawStyle iconLook = pressedStyle();
    iconLook.alpha *= fadeAlpha;
    const Sprite& shown = iconDue ? placeholder : iconSprite;
    const double iconSize = !isOutfit() ? ItemIconSize : isBlank ? BareOutfitIconSize : OutfitIconSize;
    // Scaled by width alone, keeping the proportions: an icon 224 wide is halved for a garment's
    // 112. The floor of 1 guards the division when no icon is loaded.
    iconLook.scale = iconLook.scale * (iconSize / std::max(shown.width(), 1.0));
    canvas.draw(shown, centre(), iconLook);
    if (frame == LevelLockOverlay)
        canvas.draw(sprite(), position(), WithFrame(plain, LevelLockOverlay));

    const bool locked = isLevelLocked();
    canvas.alpha = fadedAlpha();
    if (state == State::Offer) {
        drawBelow(canvas, !locked && price > 0);
        // The icon has covered the card, so its frame is laid over it again before the offer's
        // overlay. A level lock had its own frame laid over above.
        if (!locked && price > 0)
            canvas.draw(sprite(), position(), WithFrame(plain, frame));
        canvas.draw(sprite(), position(), WithFrame(plain, OfferOverlay));
        if (userData->level >= reqlvl) {
            const Sprite coin = "spr_WardrobeCoin";
            canvas.draw(coin, centre(), plain);
            canvas.align(HAlign::Centre, VAlign::Top);
            const bool affordable = CompareMoney(price) != -1;
            draw_text_outline(canvas, centre() + Vec2(0, 24), outfitData->wbBtnBuyText,
                              affordable ? outfitData->wbBtnBuyColTrue : outfitData->wbBtnBuyColFalse, White, 32);
        } else {
            canvas.draw("spr_WardrobeStatus", centre(), WithFrame(plain, BigLock));
        }
    } else if (state == State::Locked && (locked || price > 0)) {
        // The level is shown while it locks the item, and the price only after that.
        drawBelow(canvas, !locked);
    }
    if (locked && (state == State::Locked || state == State::Offer))
        canvas.draw("spr_WardrobeStatus", position() + LockBadgeOffset, WithFrame(plain, LockBadge));
    drawDebug(canvas);
}

void ButtonWardrobeUI::drawBelow(Canvas& canvas, bool showPrice) const {
    // Worked out from the card's corner, so the texts keep to its edges whatever its origin. With
    // the corner at 100 and a width of 120, a price ends at 208 and a level is centred on 160.
    const Vec2 corner = position() - sprite().origin() * scale;
    const double bottom = corner.y + height();
    if (showPrice) {
        canvas.draw("spr_IconPrice", {corner.x, bottom + 2}, {.alpha = fadedAlpha()});
        canvas.align(HAlign::Right, VAlign::Top);
        draw_text_outline(canvas, {corner.x + width() - 12, bottom}, priceText, White, moneyCol, 24);
    } else {
        canvas.align(HAlign::Centre, VAlign::Top);
        draw_text_outline(canvas, {corner.x + width() / 2, bottom}, reqlvlstring, White, LevelColour, 24);
    }
}

void ButtonWardrobeUI::drawDebug(Canvas& canvas) const {
    if (!isDebugMode)
        return;
    canvas.alignCentre();
    draw_text_outline_rot(canvas, centre(), modelID, Black, DebugColour, 16, 45);
    // A level-locked card prints state:1 here, the number of Locked, since only its frame tells
    // the two apart.
    draw_text_outline(canvas, {centre().x, y + 12}, fmt::format("state:{}", static_cast<int>(state)), Black, White, 16);
}

} // namespace tobrik
