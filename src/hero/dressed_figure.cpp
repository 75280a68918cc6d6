/*
 * Poses and draws the hero with his clothes. `UpdatePlayerModel` sets the scale and crossfades,
 * then the bare skin, and only then empties the slots that garments replace, since setting a skin
 * fills them again. Where clothes are shown, `DrawPlayer` lays the body's garments, the skeleton
 * and the head's garments over one another in that order. It reads the shared `outfitData` on
 * every draw, so a try-on shows without another call to `UpdatePlayerModel`.
 */
#include "hero/dressed_figure.h"

#include "core/log.h"
#include "core/mini_data.h"
#include "core/user_data.h"
#include "hero/figure_overlay.h"

namespace tobrik {

namespace {

constexpr PerStage<double> StageScale = {0.5, 0.4, 1.4};
constexpr std::string_view HeadBone = "head";
constexpr std::string_view HeadSlot = "glowa";
constexpr double ShadowOpacity = 0.5;
/// Clothes fade a little later than the body, so that he is never seen through them.
constexpr double ClothesOpacity = 1.2;

// The most exact key wins: for "a" to "b" it tries "a|b", then "a|ALL", then "ALL|b", and falls
// back to the general mix time.
double tableCrossfade(const std::string& from, const std::string& to) {
    for (const std::string& key : {from + "|" + to, from + "|ALL", "ALL|" + to})
        if (const auto entry = gameData->animMixEx.find(key); entry != gameData->animMixEx.end())
            return entry->second;
    return gameData->animMixTime;
}

const BoneImage* imageOn(const BoneImages& images, const std::string& bone) {
    const auto entry = images.find(bone);
    return entry != images.end() && entry->second.image ? &entry->second : nullptr;
}

// A try-on replaces clothes bone by bone: where it has no picture, the worn one still shows.
const BoneImage* shownOn(const BoneImages& tried, const BoneImages& worn, const std::string& bone) {
    const BoneImage* image = outfitData->tryOnEvent ? imageOn(tried, bone) : nullptr;
    return image ? image : imageOn(worn, bone);
}

bool showsClothes() {
    return userData->isAdult() || (currentRoom() != rm_Game && !miniData->gameTag.empty());
}

} // namespace

void DressedFigure::UpdatePlayerModel(AgeStage stage) {
    playerScale = StageScale[stage];
    scale = uniform(playerScale);
    setCrossfades(stage);
    SetBarePlayerSkin();
    HideUnusedAttachments();
}

void DressedFigure::setCrossfades(AgeStage stage) {
    const std::vector<std::string> names = skeleton().animationNames();
    for (const std::string& from : names)
        for (const std::string& to : names)
            if (from != to)
                skeleton().setMix(from, to,
                                  stage == AgeStage::Adult ? tableCrossfade(from, to) : gameData->animMixTime);
}

void DressedFigure::SetBarePlayerSkin() {
    // A baby matches neither branch and keeps the skin that the skeleton has.
    if (userData->playerState == AgeStage::Kid) {
        skeleton().setSkin("default");
        skeleton().emptySlot("maly tobrik");
    } else if (userData->isAdult()) {
        skeleton().setSkin("almost_naked");
        for (const char* slot : {"light", "udo_lewe_nagie", "udo_prawe_nagie"})
            skeleton().emptySlot(slot);
    }
}

void DressedFigure::HideUnusedAttachments() {
    if (!userData->isAdult())
        return;
    const OutfitData& outfit = *outfitData;
    // `bones` and `slots` run in parallel, so one index serves both. The head's slot stays filled
    // because head garments are drawn over the skeleton, not under it.
    for (std::size_t index = 0; index < outfit.bones.size(); ++index)
        if (imageOn(outfit.parts, outfit.bones[index]) && outfit.slots[index] != HeadSlot)
            skeleton().emptySlot(outfit.slots[index]);
}

void DressedFigure::DrawPlayer(Canvas& canvas) const {
    if (drawShadow)
        canvas.draw("spr_PlayerShadow", position(), {.scale = scale, .alpha = drawAlpha * ShadowOpacity});

    if (showsClothes()) {
        DrawSkinLayer(canvas, Layer::Body);
        drawSelf(canvas);
        DrawSkinLayer(canvas, Layer::Head);
    } else {
        drawSelf(canvas);
    }

    if (isDebugMode)
        DrawFigureOverlay(canvas, *this);
}

void DressedFigure::DrawSkinLayer(Canvas& canvas, Layer layer) const {
    const OutfitData& outfit = *outfitData;
    for (const std::string& boneName : outfit.bonesOrder) {
        // Both sides are true for the head in the head pass, and both false for the other bones in
        // the body pass.
        if ((boneName == HeadBone) == (layer == Layer::Head)) {
            drawOnBone(canvas, boneName, shownOn(outfit.parts_try, outfit.parts, boneName));
            drawOnBone(canvas, boneName, shownOn(outfit.trinkets_try, outfit.trinkets, boneName));
        }
    }
}

void DressedFigure::drawOnBone(Canvas& canvas, const std::string& boneName, const BoneImage* garment) const {
    const auto state = garment ? bone(boneName) : std::nullopt;
    if (!state)
        return;
    // With `alpha` at 0.5 the clothes get 0.6; they stay at 1 or more until it falls below about
    // 0.83.
    canvas.draw(garment->image, state->position(),
                {.scale = {state->worldScaleX, state->worldScaleY},
                 .angle = garment->angle - state->worldAngleX,
                 .alpha = ClothesOpacity * alpha});
    if (isDebugMode)
        DrawBoneOverlay(canvas, boneName, *state);
}

} // namespace tobrik
