/*
 * Keeps the list of owned model ids in outfitData and counts achievements as it grows. Unlocking
 * an outfit calls the same function again for each real piece, with skip set, so that the pieces
 * are owned but not counted.
 */
#include "hero/wardrobe/unlocking.h"

#include "core/ini_values.h"
#include "core/outfit_data.h"
#include "hero/hero.h"
#include "services/services.h"

#include <algorithm>

namespace tobrik {

namespace {

bool isRealPiece(const std::string& piece) {
    return !piece.empty() && !piece.starts_with("blank_");
}

/// The items that a new player has, and the ways of taking things off.
bool isEverybodys(std::string_view modelId) {
    return modelId.find("blank") != std::string_view::npos || modelId.find("default") != std::string_view::npos;
}

} // namespace

bool IsWardrobeItemOwned(const std::string& modelId) {
    return std::ranges::count(outfitData->iUnlocked, modelId) > 0;
}

OutfitParts ReadOutfitParts(const IniFile& models, const std::string& outfitId) {
    OutfitParts parts;
    for (const std::string& part : GetPartNames())
        parts[part] = models.text(outfitId, "part_" + part);
    return parts;
}

void WardrobeUnlockItem(const std::string& modelId, const OutfitParts& outfitParts, bool skip) {
    // The list holds an id once, however often it is unlocked.
    if (!IsWardrobeItemOwned(modelId))
        outfitData->iUnlocked.push_back(modelId);

    if (modelId.starts_with("outfit")) {
        if (!skip && modelId != "outfit_blank" && modelId != "outfit_default")
            AchievementsInc("ach_outfit");
        // Its pieces come with it, and count for nothing on their own.
        for (const std::string& part : GetPartNames())
            if (const auto piece = outfitParts.find(part); piece != outfitParts.end() && isRealPiece(piece->second))
                WardrobeUnlockItem(piece->second, {}, true);
    } else if (!skip && !isEverybodys(modelId)) {
        AchievementsInc("ach_cloth");
        // The kind is what stands before the first underscore: hat_red counts toward ach_hat. An
        // id without one is used whole.
        AchievementsInc("ach_" + modelId.substr(0, modelId.find('_')));
    }
}

// For callers that have no parts at hand. If the model file can't be loaded, the outfit is
// unlocked without its pieces.
void WardrobeUnlockItem(const std::string& modelId) {
    OutfitParts parts;
    if (modelId.starts_with("outfit"))
        if (const std::optional<IniFile> outfits = IniFile::load(dataPath("model\\wardrobe\\outfits.ini")))
            parts = ReadOutfitParts(*outfits, modelId);
    WardrobeUnlockItem(modelId, parts);
}

} // namespace tobrik
