#pragma once

#include "core/ini_values.h"
#include "hero/clothing_parts.h"
#include "ui/item_ui.h"

namespace tobrik {

/// An item of the wardrobe: a garment, a trinket or an outfit. A tap takes off what is worn and puts on what is owned.
/// An item on sale is tried on at the first tap and bought at the second.
class ButtonWardrobeUI : public ItemUI {
public:
    /// Also the frame that the card shows, but for the offer, which keeps the frame of the state it came from.
    enum class State { Owned, Locked, Worn, LevelLocked, Offer };

    /// The blank icon that a row shows while an item's own is not yet loaded.
    static Sprite LoadPlaceholder(bool forOutfits);

    /// Takes its keys from the section of the model file named by the model id.
    void showModel(const IniFile& models, const std::string& id);
    /// Loads its icon, or the blank one of its kind if that is missing. The log names the caller.
    void loadIcon(std::string_view caller);
    /// In a scrolling row: stops drawing and frees its icon when it leaves the region around the area, or comes back
    /// and waits for its icon, showing the placeholder meanwhile.
    void GridButtonMove(double regionLeft, double regionRight);
    /// Loads the icon that it has been waiting for, once the row has stopped: nothing is loaded while it moves.
    void loadDueIcon();

    void onClick() override { WardrobeButtonClick(); }
    std::string identity() const override { return modelID; }

    bool isLevelLocked() const;
    /// Whether the hero wears it now.
    bool isWorn() const;
    bool isOutfit() const { return IsOutfit(skin); }

    std::string modelID;
    std::string skin;
    std::string icon; ///< Below "icons".
    std::string text; ///< Its title, for us; never shown.
    int reqlvl = 0;
    int price = 0;
    std::string reqlvlstring;
    State state = State::Locked;
    OutfitParts outfitParts; ///< For an outfit, the model id of its piece of each part.
    int outfitSize = 0;      ///< Its pieces that are more than taking a part off.
    bool isBlank = false;    ///< It takes something off, and is drawn without its card.
    bool drawState = true;   ///< False while it is out of sight in a scrolling row.
    Colour moneyCol = rgb(220, 105, 0);
    Sprite iconSprite;
    Sprite placeholder;   ///< Shared by the row.
    bool iconDue = false; ///< It has come into sight, and waits for the row to stop.

private:
    void onPress() override;
    void drawItem(Canvas& canvas) override;

    void WardrobeButtonClick();
    void takeOff();
    void wear(const std::string& value);
    void buy();
    void drawBelow(Canvas& canvas, bool showPrice) const;
    void drawDebug(Canvas& canvas) const;
    Vec2 centre() const;

    std::string priceText;
};

/// Gives every wardrobe item the state that follows from what is owned and worn. A free item becomes owned once the
/// hero has its level.
void WardrobeHighlight();

} // namespace tobrik
