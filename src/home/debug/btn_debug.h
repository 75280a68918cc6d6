#pragma once

#include "ui/button.h"

namespace tobrik {

/// One of the developer's buttons, seen and pressed only in debug mode. The switch of that mode (action 0) is the
/// exception: an invisible spot that works at any time, even over a panel.
class BtnDebug : public ButtonSingleImage {
public:
    static constexpr int ToggleDebugMode = 0;

    explicit BtnDebug(int action) : debugAction(action) {}

    void onClick() override;
    std::string identity() const override { return std::to_string(debugAction); }

    const int debugAction;
    std::string buttonText; ///< "#" breaks the line.
    std::string buttonRoom; ///< Where it goes once the screen is black.

private:
    enum Timer { Leave };

    void onCreate() override;
    void onPress() override;
    void onTimer(int slot) override;
    void onDraw(Canvas& canvas) override;

    /// Takes the caption and tint of the action; an action without one removes the button.
    void setCaption();
    void perform();
    void leaveFor(std::string room);
    void wipe();
    bool isLive() const;
};

} // namespace tobrik
