#pragma once

#include "hero/clothing_parts.h"

// Putting clothes on, taking them off and trying them. None of it asks for a save.
namespace tobrik {

/// Wears a skin, or, given "blank_" and a part or "outfit", takes that off.
void SetSkin(const std::string& name);
/// Wears what a wardrobe item's `skin` value names. An outfit first takes every trinket off.
void WearCloth(const std::string& value, const OutfitParts& outfitParts = {});
/// Takes one item off and puts its part's bare body in its place.
void TakeOffSkin(const std::string& skinName);

/// Ends any try-on, and shows the item over what is worn until `WardrobeTryReset`.
void WardrobeTrySet(const std::string& value, const OutfitParts& outfitParts = {});

} // namespace tobrik
