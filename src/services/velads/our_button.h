#pragma once

#include "ui/button.h"

namespace tobrik {

/// A badge for the game's screens, on which the hero nods and waves towards our other games. It has no action yet.
class velads_ourbutton : public ButtonSingleImage {
public:
    double anim_angle = 0; ///< Of the star behind him.

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    std::string btnText;
    double anim_scale = 0;
    int anim_head = 0; ///< These two count frames.
    int anim_hand = 0;
};

} // namespace tobrik
