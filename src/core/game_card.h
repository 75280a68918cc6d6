#pragma once

#include "core/game_data.h"
#include "core/loading_card.h"

namespace tobrik {

/// The card before a mini-game: its name, how it is played, what it pays, and a tip or two.
class GameCard : public LoadingCard {
public:
    GameCard(LoadingCardKind kind, const std::string& gameTag);
    void draw(Canvas& canvas, double loadCur) override;

    const std::string strTitle;
    const std::string strDescription;
    const Sprite guidePicture = "spr_LoadingIcon";
    const double boxVert = viewHeight() * 0.05; ///< The margins.
    const double boxHori = viewWidth() * 0.05;

    // Laid out by `PrepareGuideData`.
    int titleFontSize = 0;
    int descFontSize = 0;
    int bonusFontSize = 0;
    double titlePosY = 0;
    double descPosY = 0;
    double descW = 0;
    double bonusPosY = 0;
    double gameGuideY = 0;
    double gameGuideBot = 0;
    double gameGuideScale = 1;
    std::optional<int> gameGuideIco; ///< The frame of the guide picture.

private:
    void drawTip(Canvas& canvas, double loadCur) const;
    void drawPanel(Canvas& canvas) const;

    std::vector<std::string> strLoadEtc; ///< The tips, in the order they are shown.
    std::string strNerf;                 ///< The coin line.
    std::string strBuff;                 ///< The experience line.
};

} // namespace tobrik
