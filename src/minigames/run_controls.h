#pragma once

#include "ui/button.h"

namespace tobrik {

/// Ends the run, and goes with it.
class BtnMiniEnd : public ButtonSingleImage {
public:
    explicit BtnMiniEnd(double buttonDepth) { depth = buttonDepth; }
    void onClick() override;

protected:
    void onCreate() override;
};

/// A pause button. No game offers one yet, so it has no action.
class BtnMiniPause : public ButtonSingleImage {};

/// The score at the top of the screen. It shows what the game last wrote into it.
class MiniScore : public Instance {
public:
    Colour colFront = White;
    Colour colBack = Black; ///< The outline.
    int fntSize = 40;
    HAlign txtHalign = HAlign::Left;
    VAlign txtValign = VAlign::Middle;
    std::string txtLabel;
    std::optional<int> txtScore = 0;
    std::string txtDescription; ///< Shown when there is no score.

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
