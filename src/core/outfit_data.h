#pragma once

#include "core/game_data.h"

namespace tobrik {

/// A garment's or trinket's picture on one bone.
struct BoneImage {
    Sprite image;     ///< Empty for none.
    double angle = 0; ///< Added to the bone's.
};

/// By bone name.
using BoneImages = NameMap<BoneImage>;
/// The skin that dresses each bone; empty for none.
using BoneSkins = NameMap<std::string>;

/// What the hero wears, owns and is trying on. It lives here because it is saved; the hero's code works on it.
class OutfitData : public Instance {
public:
    std::vector<std::string> bones;
    std::vector<std::string> slots; ///< The slot of each of `bones`.
    std::vector<std::string> skins;
    std::vector<std::string> bonesOrder; ///< In which the clothes are drawn.
    bool belowLegs = false;              ///< Each foot has swapped places with its leg in `bonesOrder`.

    BoneImages parts;
    BoneImages trinkets;
    BoneSkins iActive;
    BoneSkins tActive;

    bool tryOnEvent = false;
    BoneImages parts_try;
    BoneImages trinkets_try;
    std::vector<std::string> bonesOrderTry; ///< The order to go back to after the try-on.
    bool belowLegsTry = false;

    std::string wbBtnBuyText;
    Colour wbBtnBuyColTrue = rgb(0xFFA040); ///< The buy button's caption, when the player can afford the item.
    Colour wbBtnBuyColFalse = Grey;
    int lastTab = 0;
    std::array<double, GameData::eWardrobeTabsCount> cursorTabPos = {};
    /// The model ids of the wardrobe items that the player owns.
    std::vector<std::string> iUnlocked = {"chest_blank",   "feet_blank",   "legs_blank",
                                          "outfit_blank",  "head_blank",   "trinket_blank",
                                          "chest_default", "feet_default", "legs_default"};

private:
    void onCreate() override;
};

inline Handle<OutfitData> outfitData;

} // namespace tobrik
