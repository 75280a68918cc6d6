#pragma once

#include "core/outfit_data.h"

namespace tobrik {

/// The hero's skeleton with a shadow under it and the worn clothes on its bones: what the hero at home and the heroes
/// of the mini-games have in common.
class DressedFigure : public Instance {
public:
    bool drawShadow = true;
    double drawAlpha = 1;   ///< The shadow's opacity, of which half is drawn.
    double playerScale = 1; ///< The scale that belongs to the age stage.

    /// Gives the skeleton the scale and crossfades of an age stage, and fits it to what is worn.
    virtual void UpdatePlayerModel(AgeStage stage);
    /// Fills every slot with the bare body of the player's age.
    void SetBarePlayerSkin();
    /// Empties the slots for which a garment stands in. Clothes lie beneath the skeleton, so only then are they seen.
    void HideUnusedAttachments();

    void DrawPlayer(Canvas& canvas) const;

protected:
    void onDraw(Canvas& canvas) override { DrawPlayer(canvas); }

private:
    enum class Layer { Body, Head };

    void setCrossfades(AgeStage stage);
    void DrawSkinLayer(Canvas& canvas, Layer layer) const;
    void drawOnBone(Canvas& canvas, const std::string& boneName, const BoneImage* garment) const;
};

} // namespace tobrik
