/*
 * Turns the names of clothes into what the loaders need: bones for a part, and skins for a
 * wardrobe item. An outfit is resolved part by part in two steps, first to its piece's model id,
 * then to the skin that the part's ini file gives for that id. Any other item value is taken as a
 * skin name already.
 */
#include "hero/clothing_parts.h"

#include "core/ini_values.h"
#include "core/outfit_data.h"

namespace tobrik {

namespace {

std::string skinOfModel(const std::string& part, const std::string& modelId) {
    const auto file = IniFile::load(dataPath("model\\wardrobe\\" + part + ".ini"));
    return file ? file->text(modelId, "skin") : "";
}

std::string pieceOf(std::string_view outfit, const OutfitParts& outfitParts, const std::string& part) {
    // The blank outfit needs no table: its pieces are named by rule, so "chest" gives
    // "chest_blank" whatever `outfitParts` holds.
    if (outfit == "outfit_blank")
        return part + "_blank";
    const auto piece = outfitParts.find(part);
    return piece == outfitParts.end() ? "" : piece->second;
}

} // namespace

const std::vector<std::string>& GetPartNames() {
    static const std::vector<std::string> names = {"chest", "legs", "head", "trinket", "feet"};
    return names;
}

std::vector<std::string> GetPartSet(std::string_view part) {
    if (part == "head")
        return {"head"};
    if (part == "chest")
        return {"torso", "arm_left", "arm_right", "forearm_left", "forearm_right"};
    if (part == "legs")
        return {"ass", "thigh_left", "thigh_right", "leg_left", "leg_right"};
    if (part == "feet")
        return {"foot_left", "foot_right"};
    if (part == "outfit" || part == "trinket")
        return outfitData->bones;
    return {};
}

std::vector<std::string> SkinsOfItem(const std::string& itemValue, const OutfitParts& outfitParts) {
    if (!IsOutfit(itemValue))
        return {itemValue};

    std::vector<std::string> skins;
    for (const std::string& part : GetPartNames()) {
        const std::string modelId = pieceOf(itemValue, outfitParts, part);
        if (modelId.empty())
            continue;
        // A piece without a skin is dropped, so the result can be shorter than the list of parts.
        if (std::string skin = skinOfModel(part, modelId); !skin.empty())
            skins.push_back(std::move(skin));
    }
    return skins;
}

} // namespace tobrik
