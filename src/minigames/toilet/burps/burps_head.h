#pragma once

#include "ui/button.h"

namespace tobrik {

/// How a head is lit: it lights up only while its burp is heard. The numbers are those of the debug overlay.
enum class BurpsHeadState { Silent = 0, Tapped = 1, Demonstrated = 2, Wrong = 3 };

/// One singer of the choir. A tap on it is the player's answer; it takes no focus, so that a quick finger is never
/// held back by the buttons' two-frame press.
class BurpsBtnHead : public ButtonSingleImage {
public:
    int headType = -1;     ///< Which of the six it is, 0 to 5.
    std::string headSound; ///< Its burp; empty when there is none.

    /// Makes it the head of that number, with its face and its burp.
    void setType(int type);
    BurpsHeadState state() const;
    bool isLit() const { return state() != BurpsHeadState::Silent; }
    std::string identity() const override { return std::to_string(headType); }

    /// Holds it still behind the end panel, and lets it go again.
    void freeze();
    void thaw();

private:
    void onCreate() override;
    void onPress() override;
    void onDraw(Canvas& canvas) override;

    double saveImageSpeed = 0;
};

} // namespace tobrik
