/*
 * Changes what the hero wears by filling and emptying tables of images and skins, one entry to a
 * bone, with clothes and trinkets kept apart. Wearing and taking off both go through SetSkin,
 * which loads a skin or hands a "blank_" request to takeOffPart; the players are refitted after
 * the change. Trying on sets a copy of the bone order aside, and WardrobeTryReset puts it back.
 */
#include "hero/wearing.h"

#include "core/log.h"
#include "hero/hero.h"
#include "hero/player.h"
#include "hero/skin_loader.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view ClearRequest = "blank_";

/// The worn clothes or the worn trinkets.
struct Worn {
    // References, so that writing through a Worn changes outfitData itself.
    BoneImages& images;
    BoneSkins& skins;
};

Worn wornKindOf(std::string_view skinOrPart) {
    if (IsTrinket(skinOrPart))
        return {outfitData->trinkets, outfitData->tActive};
    return {outfitData->parts, outfitData->iActive};
}

void animatePlayers(AnimState state) {
    for (Player& player : all<Player>())
        player.SetAnimation(state);
}

/// Shows the skeleton's own body exactly where no garment stands in for it.
void refitPlayers() {
    for (Player& player : all<Player>()) {
        player.SetBarePlayerSkin();
        player.HideUnusedAttachments();
    }
}

void takeOffPart(std::string_view part) {
    const std::vector<std::string> bones = GetPartSet(part);
    // A part without bones leaves the tables and the players as they were.
    if (bones.empty()) {
        LogDebug("SetSkin: Nieudane sciagniecie zbioru '{}'", part);
        return;
    }

    const Worn worn = wornKindOf(part);
    for (const std::string& bone : bones) {
        worn.images[bone] = {};
        worn.skins[bone].clear();
    }
    refitPlayers();

    // One Worn covers only one kind, so the trinkets need a call of their own. It goes no deeper,
    // as its part isn't "outfit".
    if (part == "outfit") {
        takeOffPart("trinket");
        animatePlayers(AnimState::WardrobeNaked);
    }
}

void clearImages(BoneImages& images) {
    for (const std::string& bone : outfitData->bones)
        images[bone] = {};
}

} // namespace

OutfitData& CreateOutfitManager() {
    OutfitData& outfit = create<OutfitData>();
    ImportBones(outfit.bones, outfit.slots);
    ImportSkins(outfit.skins);
    outfit.bonesOrder = outfit.bones;
    for (const std::string& bone : outfit.bones) {
        outfit.parts[bone] = outfit.trinkets[bone] = outfit.parts_try[bone] = outfit.trinkets_try[bone] = {};
        outfit.iActive[bone] = outfit.tActive[bone] = "";
    }
    return outfit;
}

void InitOutfitAssets() {
    // The names are gathered before any is worn, because SetSkin writes to the tables read here. A
    // skin that covers three bones is listed, and so loaded, once.
    std::vector<std::string> names;
    for (BoneSkins* active : {&outfitData->iActive, &outfitData->tActive})
        for (const std::string& bone : outfitData->bones)
            if (const std::string& name = (*active)[bone]; !name.empty() && std::ranges::count(names, name) == 0)
                names.push_back(name);
    for (const std::string& name : names)
        SetSkin(name);
}

void SetSkin(const std::string& name) {
    if (name.starts_with(ClearRequest)) {
        // "blank_legs" takes off "legs".
        takeOffPart(name.substr(ClearRequest.size()));
        return;
    }
    animatePlayers(AnimState::WardrobeWear);
    const Worn worn = wornKindOf(name);
    LoadSkin(worn.images, worn.skins, name, outfitData->bones);
    refitPlayers();
}

void WearCloth(const std::string& value, const OutfitParts& outfitParts) {
    if (value.empty())
        return;
    // Comes before the outfit's skins, or it would take off any trinket among them.
    if (IsOutfit(value))
        SetSkin("blank_trinket");
    for (const std::string& skin : SkinsOfItem(value, outfitParts))
        SetSkin(skin);
}

void TakeOffSkin(const std::string& skinName) {
    const Worn worn = wornKindOf(skinName);
    UnloadSkin(worn.images, worn.skins, skinName);
    // For the part "legs" this asks for the skin "legs\blank". It lacks the "blank_" prefix, so it
    // is loaded like a garment and doesn't empty the whole part.
    SetSkin(std::string(PartOfSkin(skinName)) + "\\blank");
}

void WardrobeTrySet(const std::string& value, const OutfitParts& outfitParts) {
    // Ends the earlier try-on before the order is copied below, or the copy would hold the tried
    // item's order. With an empty value this is all that happens.
    WardrobeTryReset();
    if (value.empty())
        return;

    LogDebug("WardrobeTryOnEvent: begin");
    outfitData->tryOnEvent = true;
    outfitData->bonesOrderTry = outfitData->bonesOrder;
    outfitData->belowLegsTry = outfitData->belowLegs;
    for (const std::string& skin : SkinsOfItem(value, outfitParts))
        WardrobeTrySetSkin(skin);
}

void WardrobeTryReset() {
    // A reset leaves bonesOrderTry empty, so a second one running on from here would wipe
    // bonesOrder.
    if (!outfitData->tryOnEvent)
        return;

    LogDebug("WardrobeTryOnEvent: end");
    outfitData->bonesOrder = std::exchange(outfitData->bonesOrderTry, {});
    outfitData->belowLegs = outfitData->belowLegsTry;
    clearImages(outfitData->parts_try);
    clearImages(outfitData->trinkets_try);
    outfitData->tryOnEvent = false;
}

} // namespace tobrik
