#pragma once

#include "core/ini_values.h"
#include "hero/clothing_parts.h"

// What the player owns to wear.
namespace tobrik {

bool IsWardrobeItemOwned(const std::string& modelId);
/// The pieces that an outfit's section of the outfits' model file names, by part.
OutfitParts ReadOutfitParts(const IniFile& models, const std::string& outfitId);
/// Adds an item to what the player owns, and an outfit's pieces with it. Every call counts toward the wardrobe's
/// achievements, unless `skip` is set or the item is one that everybody has.
void WardrobeUnlockItem(const std::string& modelId, const OutfitParts& outfitParts, bool skip = false);

} // namespace tobrik
