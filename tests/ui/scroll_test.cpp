/*
 * Drives a Scroll as a frame loop would: grab, drag, let go, then coast until it reports rest,
 * checking the distance moved per frame and the final place. Positions run from 0 down to minus
 * the range.
 */
#include "ui/scroll.h"

#include <gtest/gtest.h>

namespace tobrik {
namespace {

/// How far the list moves in each frame until it is at rest.
std::vector<double> coastSteps(Scroll& scroll) {
    std::vector<double> steps;
    // `last` is read before coast() runs, so a step is the distance of that one frame. The cap of
    // 1000 ends the loop if the list never rests.
    for (double last = scroll.shown(); steps.size() < 1000 && scroll.coast(); last = scroll.shown())
        steps.push_back(std::abs(scroll.shown() - last));
    return steps;
}

Scroll flung(double range, double step) {
    Scroll scroll(800, range);
    scroll.grab(0);
    scroll.dragTo(step);
    scroll.letGo();
    return scroll;
}

TEST(ScrollTest, AFlingLosesATenthOfItsSpeedEveryFrame) {
    Scroll scroll = flung(2000, -30);
    // Fractions are dropped too: nine tenths of 27 is 24.3, which moves 24, and 1 falls to 0.9,
    // which ends the coast.
    EXPECT_EQ(coastSteps(scroll), (std::vector<double>{30, 27, 24, 21, 18, 16, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));

    scroll = flung(2000, -0.5);
    EXPECT_EQ(coastSteps(scroll), std::vector<double>{0.5});
}

TEST(ScrollTest, AFlingStopsDeadAtTheEnd) {
    Scroll scroll = flung(100, -30);
    while (scroll.coast())
        EXPECT_GE(scroll.shown(), -100);
    EXPECT_EQ(scroll.shown(), -100);
}

TEST(ScrollTest, OvershootTrailsTheFingerIsCappedAndSpringsBackExactly) {
    const struct { double finger, rest, overshoot; } ends[] = {{500, 0, 360}, {-700.5, -200.5, -360}};

    for (const auto& [finger, rest, overshoot] : ends) {
        Scroll scroll(800, 200.5, rest);
        scroll.grab(rest);
        scroll.dragTo(finger);
        EXPECT_EQ(scroll.shown(), rest);
        // The first move past the end only reaches it. The overshoot shows from the next one, even
        // with the finger still.
        scroll.dragTo(finger);
        EXPECT_EQ(scroll.shown(), rest + overshoot);
        EXPECT_EQ(scroll.cursor(), rest);

        scroll.letGo();
        const std::vector<double> steps = coastSteps(scroll);
        EXPECT_EQ(steps.at(0), 31); // Of the finger's 500, not of the 360 shown.
        EXPECT_EQ(steps.at(1), 21);
        EXPECT_LT(steps.size(), 100u);
        EXPECT_EQ(scroll.shown(), rest);
    }
}

TEST(ScrollTest, AListThatShrinksComesBackWithinItsNewRange) {
    Scroll scroll(800, 400, -400);
    scroll.setRange(200);
    coastSteps(scroll);
    EXPECT_EQ(scroll.shown(), -200);
    // 800 in view out of 800 + 200 is 80 of 100, and 200 out of 1000 scrolled past is 20.
    EXPECT_DOUBLE_EQ(scroll.thumb(100).length, 80);
    EXPECT_DOUBLE_EQ(scroll.thumb(100).start, 20);

    scroll.setRange(0);
    EXPECT_EQ(scroll.thumb(100).length, 100);
}

} // namespace
} // namespace tobrik
