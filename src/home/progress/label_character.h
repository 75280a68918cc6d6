#pragma once

#include "ui/button.h"

namespace tobrik {

/// The level pane: the hero's face, his level in a glass that fills with experience, and the running buffs. It trails
/// the real values, filling to the top and rolling over for each level passed. A tap opens the character screen.
class LabelCharacter : public ButtonSingleImage {
public:
    /// Sets off toward the real level and experience, unless it is on its way already.
    void catchUp();
    /// Shows the glass full and turns to the next level, as growing up does.
    void rollOver();
    void onClick() override;

    int drawLevel = 1;
    double drawExperience = 0;
    AgeStage drawPlayerState = AgeStage::Baby;
    std::vector<BuffKind> buffIco;

private:
    enum Timer { Leave, Fill, RollOver };

    void onCreate() override;
    void onTimer(int slot) override;
    void onDraw(Canvas& canvas) override;

    void showLevel(int level, double experience);
    void fill();
    void fadeOutFill();
    bool capHit() const;
    void drawBadge(Canvas& canvas, DrawStyle style) const;

    double drawExperienceMax = 1;
    double drawExperienceAlpha = 1;
    double drawTarget = 0;
};

} // namespace tobrik
