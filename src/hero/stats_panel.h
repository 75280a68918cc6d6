#pragma once

#include "ui/button.h"

namespace tobrik {

/// Also the frames of the bar's fill.
enum class NeedBarColour { Red, Yellow, Green };
/// The colour of a need's bar in the drawer, by how far the value is above the configured shares of the maximum.
NeedBarColour NeedBarColourOf(double value, double maximum);

/// The drawer that slides out from under the level bar and lists the five needs, each with its value on a coloured
/// bar, its name and a word from the hero. It draws only in a view of its own, which grows as it opens, so that it
/// seems to come out from under the bar. A tap on it, the bar or the arrow slides it either way.
class StatsPanel : public ButtonSingleImage {
public:
    static constexpr double paneGfxScale = 2;
    static constexpr int clipView = 4;

    /// Reverses the slide, or starts it.
    void onClick() override;
    bool isOpen() const { return statsPanePos > 0; }

    double depthOn = 0;  ///< While open or moving.
    double depthOff = 0; ///< While shut.
    double statsPanePos = 0;
    double statsPaneHeight = 0;
    double statsPaneDelta = 0;
    bool statsPane = false; ///< Fully open.

private:
    enum Timer { Slide };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onDraw(Canvas& canvas) override;

    /// The part of the drawer that is out from under the bar.
    Rect shownArea() const;
    void slide();
    void showClip();
    void drawNeed(Canvas& canvas, Need need, double tileY) const;
    Vec2 anchor(Vec2 point) const;

    double statsPaneWidth = 0;
    double statsPaneSpeed = 0;
    double panelPosY = 0;
    std::string txtHide;
    /// Each need's name and the hero's word on it.
    PerNeed<std::pair<std::string, std::string>> elTxt;
};

} // namespace tobrik
