/*
 * Drives a recording button with simulated touches and reads back the string of events it wrote
 * down. Touches are only taken in, so nothing happens to a button before the next step, and the
 * tests count steps to pin down when each event arrives. They also settle which button gets a
 * touch when several lie on the same spot or a panel is open.
 */
#include "core/focus.h"
#include "support/panels.h"

namespace tobrik {
namespace {

constexpr Vec2 Spot = {360, 500};

/// Writes down what happens to it: p for pressed, r for released, c for clicked.
class Probe : public ButtonSingleImage {
public:
    explicit Probe(double nearness = 0) {
        setSprite("spr_BtnStatusUI");
        // Lower depth lies nearer, so a nearness of 5 puts a probe in front of one with 0.
        depth = PanelDepth - 2000 - nearness;
    }

    std::string events;

private:
    void onPressed() override { events += 'p'; }
    void onReleased() override { events += 'r'; }
    void onClick() override { events += 'c'; }
};

class ButtonTest : public GameTest {
protected:
    ButtonTest() { game.startAsAdult(); }
};

TEST_F(ButtonTest, ReactsAFrameAfterThePressAndClicksAFrameAfterTheRelease) {
    const Probe& button = create<Probe>(Spot);
    game.press(Spot);
    EXPECT_EQ(button.events, "");
    game.step();
    EXPECT_EQ(button.events, "p");
    game.release();
    EXPECT_EQ(button.events, "p");
    game.step();
    // Release and click come in the same step, in that order, while isPressed holds for one step
    // more.
    EXPECT_EQ(button.events, "prc");
    EXPECT_TRUE(button.isPressed);
    game.step();
    EXPECT_FALSE(button.isPressed);
    EXPECT_FALSE(FocusCheck());
}

TEST_F(ButtonTest, OfOverlappingButtonsOnlyTheFirstOfTheNearestActs) {
    const Probe& far = create<Probe>(Spot, 0);
    const Probe& near = create<Probe>(Spot, 5);
    // As deep as the one before it, so the tie goes to whichever was created first. The blocked
    // probe is nearer than both, yet lets the touch through.
    const Probe& asNear = create<Probe>(Spot, 5);
    Probe& blocked = create<Probe>(Spot, 9);
    blocked.isBlocked = true;

    game.tap(Spot);
    EXPECT_EQ(near.events, "prc");
    EXPECT_EQ(far.events + asNear.events + blocked.events, "");
}

TEST_F(ButtonTest, SlidingOffCancels) {
    const Probe& button = create<Probe>(Spot);
    game.press(Spot);
    game.step();
    game.move(Spot + Vec2(0, 100));
    // Coming back before letting go doesn't revive the press: there is a release but no click.
    game.move(Spot);
    game.release();
    game.step(3);
    EXPECT_EQ(button.events, "pr");
    EXPECT_FALSE(FocusCheck());
}

TEST_F(ButtonTest, OnlyAnOpenPanelsOwnControlsReactAndTheyGoWithIt) {
    // Nearer than anything in the panel, but created before it opened and so not one of its
    // controls.
    const Probe& outsider = create<Probe>(Spot, 100'000);
    GridController& panel = openPanel(game, "lo_default");
    // A handle instead of a reference, because closing the panel destroys the control and the test
    // asks about it afterwards.
    const Handle<Probe> control = create<Probe>(Spot);

    game.tap(Spot);
    EXPECT_EQ(control->events, "prc");
    EXPECT_EQ(outsider.events, "");

    panel.closeNow();
    EXPECT_FALSE(control);
    game.tap(Spot);
    EXPECT_EQ(outsider.events, "prc");
}

TEST_F(ButtonTest, TheGuidePulseRunsOutAtFullOpacity) {
    Probe& button = create<Probe>(Spot);
    button.SetGuide(true);
    game.step(45);
    EXPECT_NEAR(button.guideAlpha, 0.5, 1e-9);
    button.SetGuide(false);
    game.step(10);
    EXPECT_LT(button.guideAlpha, 1);
    game.step(45);
    EXPECT_EQ(button.guideAlpha, 1);
}

} // namespace
} // namespace tobrik
