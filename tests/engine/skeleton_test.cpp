/*
 * Builds small skeletons from text and checks where their bones end up as animations play,
 * crossfade and mirror. rigWith() writes the shared rig and a file that extends it and loads the
 * result; a Skeleton made from that data is then advanced frame by frame and its bones compared
 * with positions worked out by hand. One test uses a shipped figure instead, to compare pictures
 * of its skins.
 */
#include "engine/skeleton.h"
#include "engine/skeleton_parser.h"
#include "harness/harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A body on two legs of 100 and 100.
constexpr const char* Rig = R"(size -50 -200 100 200
bone root at 0 0
bone body on root at 0 -200
both bone thigh_right on body at 20 -200
both bone shin_right on thigh_right at 20 -100
both bone foot_right on shin_right at 20 0
)";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() { game.step(); }

    std::shared_ptr<const SkeletonData> rigWith(const std::string& text) {
        game.writeData(bakedSkeletonFile("rig"), Rig);
        game.writeData(bakedSkeletonFile("spr_Test"), "extends rig\n" + text);
        return loadSkeletonData("spr_Test");
    }

    static double bodyX(const Skeleton& figure) { return figure.bone("body", {})->worldX; }

    // Compares by distance, since the positions come out of rotations that are rarely exact.
    static void expectAt(const Skeleton& figure, const char* bone, Vec2 where, const Placement& placement = {}) {
        EXPECT_NEAR((figure.bone(bone, placement)->position() - where).length(), 0, 1e-6)
            << bone << " at frame " << figure.frame();
    }

    harness::Harness game{{.screenshots = true, .rooms = {{"empty"}}}};
};

TEST_F(SkeletonTest, AStretchedLimbCarriesItsChildrenWithoutStretchingThemInAMirrorToo) {
    // The thigh swings level and grows from 100 to 150, which takes the knee from (20, -100) to
    // (170, -200). The shin turns back to hang straight down at its own length of 100, so the foot
    // is at (170, -100).
    Skeleton figure(rigWith("animation kick 10: thigh_right turn 90 stretch 1.5, shin_right turn -90"));
    const Placement mirrored{{1000, 500}, {-2, 2}};

    expectAt(figure, "foot_right", {170, -100});
    // The mirror maps that point to 1000 - 2 * 170 = 660 and 500 - 2 * 100 = 300.
    expectAt(figure, "foot_right", {660, 300}, mirrored);
    EXPECT_EQ(figure.bone("thigh_right", {})->worldAngleX, -90);
    EXPECT_EQ(figure.bone("thigh_right", mirrored)->worldAngleX, 90);
    // The thigh has its stretch of 1.5 times the placement's 2; the shin has only the placement's
    // 2.
    EXPECT_EQ(figure.bone("thigh_right", mirrored)->worldScaleY, 3);
    EXPECT_EQ(figure.bone("shin_right", mirrored)->worldScaleY, 2);
    EXPECT_FALSE(figure.bone("tail", {}));
}

TEST_F(SkeletonTest, FeetStayPlantedBetweenKeysAndThroughACrossfade) {
    // Both feet are told to reach fixed points while the body moves, so the legs have to bend or
    // stretch to suit. The left foot mirrors the right one, at -30.
    Skeleton figure(rigWith(R"(pose planted: both foot_right reach 30 0 aim 0
        animation squat 40: planted
          10: body move 0 80
          20: body move 40 30 turn 20, foot_left bend -0.3
          30: body move 0 -60   # further than the legs are long
          wave 7: body move 5 5
        animation lean 40: planted, body move -50 50)"));
    // 0.25 seconds are 15 frames, so the change at frame 35 is over by frame 50 and the loop also
    // sees a few frames after it.
    figure.setMix("squat", "lean", 0.25);

    for (int frame = 0; frame < 55; ++frame) {
        if (frame == 35)
            figure.setAnimation("lean");
        // With the body 80 lower, hip and foot are about 120 apart on legs of 200, so the knees
        // must stick out by about 80. They have to bend outwards, each to its own side.
        if (frame == 10) {
            EXPECT_GT(figure.bone("shin_right", {})->worldX, 80);
            EXPECT_LT(figure.bone("shin_left", {})->worldX, -80);
        }
        expectAt(figure, "foot_right", {30, 0});
        expectAt(figure, "foot_left", {-30, 0});
        // Whole turns don't matter: 360 is as level as 0.
        EXPECT_NEAR(std::remainder(figure.bone("foot_left", {})->worldAngleX, 360), 0, 1e-6);
        figure.advance(1);
    }
}

TEST_F(SkeletonTest, AnAnimationReportsItsEndOnceAndCrossfadesFromItsLastPose) {
    // "go" moves the body 10 units a frame, and the figure plays it from the start without being
    // told to.
    Skeleton figure(rigWith(R"(animation go 10
          10 linear: body move 100 0
        animation return reverses go
        animation away 10: body move 300 0)"));
    figure.setMix("go", "away", 0.5);

    EXPECT_FALSE(figure.advance(8));
    // Setting the animation that already plays doesn't restart it, and an unknown one is noted as
    // missing but changes nothing: the body stays at 8 * 10 = 80.
    figure.setAnimation("go");
    figure.setAnimation("fly");
    EXPECT_DOUBLE_EQ(bodyX(figure), 80);
    EXPECT_EQ(game.missing(), std::vector<std::string>{"fly"});
    // Frame 8 + 3 = 11 passes the end at 10, which is reported, and play goes on from frame 1.
    EXPECT_TRUE(figure.advance(3));
    EXPECT_EQ(figure.frame(), 1);

    // The crossfade runs by the game's frames, even while the animation stands still.
    figure.setAnimation("away");
    // Having just ended, "go" is left from its last pose at 100, not from frame 1 at 10. The mix
    // of 0.5 seconds takes 30 frames, so 15 of them reach the middle, 200.
    for (const double expected : {100, 200, 300}) {
        EXPECT_DOUBLE_EQ(bodyX(figure), expected);
        for (int frame = 0; frame < 15; ++frame)
            EXPECT_FALSE(figure.advance(0));
    }

    figure.setAnimation("return");
    // Reversed, frame 2 is frame 8 of "go", hence 80. Going back 3 passes the start, which also
    // counts as an end, and wraps to 9.
    figure.setFrame(2);
    EXPECT_DOUBLE_EQ(bodyX(figure), 80);
    EXPECT_TRUE(figure.advance(-3));
    EXPECT_EQ(figure.frame(), 9);
}

TEST_F(SkeletonTest, AnEmptiedSlotStaysEmptyUntilASkinIsSet) {
    Skeleton figure(Sprite("spr_PlayerAdult").skeletonData());
    // Gives the bytes of a saved picture, so two looks are equal only if the files match exactly.
    const auto look = [&] {
        const Path file = workingPath("look.png");
        const auto paint = [&](Canvas& canvas) { figure.draw(canvas, {{50, 95}, uniform(0.2)}, White, 1); };
        EXPECT_TRUE(paintSprite({0, 0, 100, 100}, paint).save(file));
        return readFile(file);
    };
    const auto dressed = look();
    figure.setSkin("almost_naked");
    const auto bare = look();
    const Rect bounds = figure.bounds({});
    // Compared inside EXPECT_TRUE so that a failure doesn't print two whole pictures.
    EXPECT_TRUE(bare != dressed);

    // A hand gets its picture from the animation, the feet from the skin.
    for (const auto& slots : {std::vector{"hand_left"}, std::vector{"foot_left", "foot_right"}}) {
        for (const char* slot : slots)
            figure.emptySlot(slot);
        EXPECT_TRUE(look() != bare) << slots.front();
        // An emptied slot still counts towards the bounds, so they don't jump when a part is
        // hidden.
        EXPECT_EQ(figure.bounds({}), bounds);
        // Setting the skin already worn must fill the slots again, not return early.
        figure.setSkin("almost_naked");
        EXPECT_TRUE(look() == bare) << slots.front();
    }
}

TEST_F(SkeletonTest, ABrokenFileIsLoggedWithItsLineAndLeavesAFigureThatIgnoresEverything) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone tail on rump at 0 0", ":2: there is no bone \"rump\""},
        {"bone body on root at 0 0", ":2: \"body\" is declared twice"},
        {"pose a: body turn 5,\n  body move 3", ":3: expected a number"},
        {"pose a: body reach 0 0", ":2: body can't reach"},
        {"animation a 0", ":2: expected a number above 0"},
        {"animation a 10\n\n 6:\n 4:", ":5: keys must come in rising order"},
        {"wave 5: body turn 1", ":2: this line belongs under an animation"},
        {"extends spr_Test", ":2: spr_Test builds on itself"},
        {"pose a: body turn 5,", ":2: expected a name"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_FALSE(rigWith(text)) << text;
        EXPECT_TRUE(game.logged(std::string("spr_Test.skeleton") + complaint)) << text;
    }

    // A figure without data must accept every call; it doesn't even note "a" as missing.
    Skeleton figure(nullptr);
    figure.setAnimation("a");
    figure.setFrame(3);
    EXPECT_FALSE(figure.advance(1));
    EXPECT_EQ(figure.animation(), "");
    EXPECT_TRUE(game.missing().empty());
}

} // namespace
} // namespace engine
