#pragma once

#include "home/tutorial/tutorial.h"
#include "ui/button.h"

namespace tobrik {

/// The tutorial's box: a progress bar over the skip button, and the current objective at the screen's edge. Nothing of
/// it is saved; it works out how far the player is from the stage's tasks, the fridge and the sleep flag.
class BtnSkipTutorial : public ButtonSingleImage {
public:
    /// Moves on if this is the step that comes next.
    void report(TutorialStep step);
    void onClick() override;
    /// The box itself, without its texts.
    void drawBox(Canvas& canvas) const;

private:
    struct Objective {
        std::string text;
        Vec2 position;
        double alpha = 0;
    };

    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    void rebuild();
    void drawBar(Canvas& canvas) const;
    void drawObjectives(Canvas& canvas) const;
    double progress() const;
    double titleY() const;
    double barY() const;

    int progressNext = 0; ///< The steps done.
    double imgProgressWidth = 0;
    int imgProgressLeft = 0; ///< Scrolls the bar's stripes.
    Objective objCur;
    Objective objPrv; ///< The one that is sinking away.
};

} // namespace tobrik
