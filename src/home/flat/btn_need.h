#pragma once

#include "ui/button.h"

namespace tobrik {

/// A need as a glass that fills from the bottom. The one of the room that is shown is lifted and glows; a tap on
/// another slides the flat to its room.
class BtnNeed : public ButtonSingleImage {
public:
    explicit BtnNeed(Need need) : needID(need) {}

    /// Sets the fill moving toward the need's value.
    void follow();
    void highlight(bool on);
    void onClick() override;
    std::string identity() const override { return std::to_string(indexOf(needID)); }

    const Need needID;
    double nFillVisible = 0;
    double selAlphaVal = 0; ///< How far it is lifted, from 0 to 1.

private:
    enum Timer { Highlight, Fill };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onDraw(Canvas& canvas) override;

    void AlarmBtnNeedFill();
    void AlarmBtnNeedHighlight();

    double nFillMaxVal = 100;
    double nFillTarget = 0;
    bool isSelected = false;
};

/// Puts the five buttons along the bottom of the view, and gives their y.
double CreateNeedButtons(double depth);
/// Lifts the button of the room that is shown, and lowers the others.
void BtnNeedHighlight();
/// Lays out the buttons that the hero's age has in a centred row.
void CenterNeedButtons();

} // namespace tobrik
