#pragma once

#include "core/vocabulary.h"

#include <vector>

// The names by which clothes are known. A part is "chest", "legs", "head", "trinket" or "feet". A skin name is an
// item's folder below "skins", such as "chest\default"; its model id is the same with "_" for the backslash.
namespace tobrik {

/// The model id of an outfit's piece for each part; empty or absent for none.
using OutfitParts = NameMap<std::string>;

/// The parts, in the order in which an outfit's pieces are put on.
const std::vector<std::string>& GetPartNames();
/// The bones that a part dresses: all of them for "outfit" and "trinket", none for an unknown name.
std::vector<std::string> GetPartSet(std::string_view part);

inline std::string_view PartOfSkin(std::string_view skinName) {
    return skinName.substr(0, skinName.find('\\'));
}

inline bool IsTrinket(std::string_view skinName) {
    return skinName.starts_with("trinket");
}

inline bool IsOutfit(std::string_view itemValue) {
    return itemValue.starts_with("outfit_");
}

/// The skins that a wardrobe item's `skin` value stands for: itself, or an outfit's pieces in part order.
std::vector<std::string> SkinsOfItem(const std::string& itemValue, const OutfitParts& outfitParts);

} // namespace tobrik
