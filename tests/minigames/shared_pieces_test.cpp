/*
 * Checks the rotation of the gym tracks, steering by tilt and swipe, and the placing of the
 * backdrop. The music tests hold a treadmill run open by removing its countdown, set the stored
 * track number and then load the music.
 */
#include "core/sound.h"
#include "harness/fakes.h"
#include "minigames/countdown.h"
#include "minigames/game_controller.h"
#include "minigames/steering.h"
#include "support/game.h"

namespace tobrik {

namespace {

class MiniGamePieces : public GameTest {
protected:
    /// A game that never starts, and so never ends by itself.
    MiniGameController& idleGame() {
        game.startAsAdult();
        game.play("Gym_Run");
        destroyAll<Countdown>();
        return *first<MiniGameController>();
    }
};

TEST_F(MiniGamePieces, TheGymTracksFollowEachOtherUntilTheRunEnds) {
    MiniGameController& controller = idleGame();
    userData->gymSoundIndex = 7;
    controller.LoadGymMusic();
    // 7 is the last number, so after track 8 the rotation wraps to 0, 1 and 2, which are tracks 3,
    // 2 and 1.
    for (const int track : {8, 3, 2}) {
        game.step(2);
        EXPECT_TRUE(audio().isPlaying(GymTrack(track))) << track;
        game.wait(audio().length(GymTrack(track)));
    }

    game.tapKey(Key::Back);
    game.wait(audio().length(GymTrack(1)) + 1);
    // Tracks 8, 3, 2 and 1; the end of the run keeps a fifth from following.
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Gym"), 4);
    game.restart();
    EXPECT_EQ(userData->gymSoundIndex, 3);
}

TEST_F(MiniGamePieces, AStrayTrackNumberRestartsTheRotation) {
    MiniGameController& controller = idleGame();
    for (const int index : {8, -1}) {
        userData->gymSoundIndex = index;
        controller.LoadGymMusic();
        EXPECT_TRUE(audio().isPlaying(GymTrack(3)));
        EXPECT_EQ(userData->gymSoundIndex, 0);
        // Silenced so that the second round can't pass on the music of the first.
        controller.StopGymMusic();
    }
}

TEST(Steering, LeaningRightSteersRightOnEveryDevice) {
    using enum engine::DeviceKind;
    // iOS reports the tilt with the opposite sign.
    for (const auto& [device, reading] : {std::pair{Desktop, -0.5}, {Android, -0.5}, {IOS, 0.5}}) {
        Game game({.device = device});
        game.step();
        game.tilt(reading);
        EXPECT_EQ(SidewaysTilt(), 0.5);
    }
}

TEST(Steering, ASwipeCountsOnceItPassesTheRangeOfItsAxis) {
    // The larger part of the swipe picks the axis, but its whole length is compared: (-90, 60) is
    // 108 long and passes 100, while exactly 100 doesn't. The tied (150, 150), 212 long, counts as
    // vertical and passes 200.
    const std::pair<Vec2, std::optional<Direction>> cases[] = {
        {{101, 0}, Direction::Right}, {{-90, 60}, Direction::Left}, {{100, 0}, std::nullopt},
        {{0, 150}, std::nullopt},     {{20, -201}, Direction::Up},  {{150, 150}, Direction::Down},
    };
    const Vec2 start = {300, 600};
    for (const auto& [swipe, direction] : cases)
        EXPECT_EQ(SwipeDirection(start, start + swipe, {100, 200}), direction) << swipe.x << ", " << swipe.y;
}

TEST(Backdrop, StaysUnderTheHerosFeetAndFillsAnyDisplay) {
    for (const int height : {576, 768, 960}) {
        SCOPED_TRACE(height);
        Game game({.displaySize = {432, height}});
        game.startAsAdult();
        game.play("Gym_Run");
        AlignBackdrop(1000, 1000 * ViewScale());

        const engine::Backdrop& backdrop = engine::backdrop();
        // Maps a height in the room to the screen: the backdrop is scaled about the view's centre
        // and then shifted.
        const auto onScreen = [&](double roomY) {
            return viewCentre().y + backdrop.offset.y + (roomY - RoomSize.y / 2) * backdrop.scale.y;
        };
        EXPECT_NEAR(onScreen(1000), 1000 * ViewScale(), 0.01);
        EXPECT_LE(onScreen(-160), 0.01);
        EXPECT_GE(onScreen(1440), viewHeight() - 0.01);
    }
}

} // namespace

} // namespace tobrik
