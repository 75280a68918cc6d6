#pragma once

#include "core/vocabulary.h"
#include "ui/scroll_container.h"

namespace tobrik {

/// The base of everything that can be pressed. Every button under a press asks for the focus, a frame later its holder
/// alone reacts, and the click comes a frame after the release. In a scrolling list a press counts only once the button
/// has stayed put for a moment, so that a swipe never triggers what lies under the finger.
///
/// A subclass sets its own depth before it runs this class's `onCreate`, which adds that of the open panel.
class ButtonSingleImage : public Instance {
public:
    static constexpr Colour PressedColor = Grey;
    static constexpr double PressedColorAlpha = 0.9;

    /// The action. Other code may call it too, to act as if the button was tapped.
    virtual void onClick() {}

    /// Starts the tutorial's pulse, or lets it run out.
    void SetGuide(bool enable);
    /// Ties the button to a feature, and blocks it if the hero's age stage lacks that.
    void setBlock(Block block);
    /// Looks at the block again, after the hero has grown.
    void refreshBlock();

    Handle<ScrollContainer> gridCtrl;
    /// Whether it belongs to the open panel: only then can it be pressed while that is open, and it closes with it.
    bool isGridComponent = false;
    /// A blocked button is neither drawn nor pressed.
    bool isBlocked = false;
    bool isPressed = false;
    /// The frames for which a press in a scrolling list waits.
    double swipeElemCooldown = 0;
    bool guideEnabled = false;
    double guideAlpha = 1;

protected:
    /// Subclasses use the slots below these, and pass these on.
    enum ButtonTimer { GuidePulse = 8, PressedLookOff, ConfirmPress, Dispatch };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onRelease() override;
    void onPointerLeave() override;
    void onDraw(Canvas& canvas) override;

    /// The press has reached this button.
    virtual void onPressed() {}
    /// The press is over, whether a click follows or not.
    virtual void onReleased() {}
    /// Whether a press under which the list has moved by that many pixels is a swipe instead.
    virtual bool isSwipe(double distance) const { return distance > 1; }

    /// Asks for the focus, as the open panel's control if `asGridComponent`, and follows the press from there.
    void claimPress(bool asGridComponent);

    /// The instance's style with the pressed look.
    DrawStyle pressedStyle() const;
    /// That, with the guide's pulse as well.
    DrawStyle buttonStyle() const;

private:
    void dispatch();
    void confirmPress();
    void pulse();

    std::optional<Block> blockName;
    /// True from a press until its dispatch; a dispatch that finds it false is that of the release.
    bool ifFocusSet = false;
    double pressedPosition = 0;
    int guideValX = 0;
};

} // namespace tobrik
