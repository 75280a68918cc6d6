/*
 * Drives the Toilet_HillDrive game in a simulated Game and checks its scoring, steering, road
 * dashes, crashes and traffic. A run begins with a countdown, so tests wait for isGameRunning
 * before they rely on driving. Where a crash would end the run too early, a DebugMode object lets
 * cars pass through the hero for as long as it lives. The controller holds the run's state, and
 * its track gives the road's shift, the view's measures and the dash rows.
 */
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "minigames/toilet/hill_drive/hill_drive_game.h"
#include "support/game.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace tobrik {

namespace {

constexpr const char* ParamsFile = "model/games/params.ini";

/// Cars drive through the hero while it lasts.
struct DebugMode {
    DebugMode() { isDebugMode = true; }
    ~DebugMode() { isDebugMode = false; }
};

HillDriveGameController& enter(Game& game, const std::string& params = "") {
    // With no params the file is left as it is.
    if (!params.empty())
        game.writeData(ParamsFile, params);
    game.startAsAdult();
    game.play("Toilet_HillDrive");
    return *first<HillDriveGameController>();
}

// Needed before ramming or steering, as neither counts in the countdown. If the ASSERT fails, just
// this helper returns.
void waitForStart(Game& game, const HillDriveGameController& drive) {
    ASSERT_TRUE(game.runUntil([&] { return drive.isGameRunning; }, 4));
}

/// Puts a car on the hero, so that they touch in the next frame.
void ramHero(const HillDriveGameController& drive) {
    HillDriveEnemyCar& car = *first<HillDriveEnemyCar>();
    // Adding the road's shift to the middle of the view puts the car in front of the hero however
    // far he has steered.
    car.tX = drive.track().view.W / 2 + drive.track().shift();
    car.tY = drive.track().view.H - 20;
    // Cars first climb with direction 90 and come down with 270, so this one counts as already on
    // its way down.
    car.direction = 270;
}

bool anyDashShows() {
    return first<HillDriveRoadLine>([](const HillDriveRoadLine& dash) { return dash.visible; }) != nullptr;
}

TEST(HillDrive, ScoresTheSecondsDriven) {
    const struct {
        double driven; ///< Before the crash; below 0 for a run ended in the countdown.
        // A second that has begun counts in full: 0.5 s scores 1 and 10.5 s scores 11.
        int score;
    } cases[] = {{-1, 0}, {0.5, 1}, {10.5, 11}};
    for (const auto& [driven, score] : cases) {
        SCOPED_TRACE(fmt::format("a crash after {} s", driven));
        Game game;
        HillDriveGameController& drive = enter(game);
        if (driven < 0) {
            game.wait(1.5);
            game.tapKey(Key::Back);
            // Outlasts what is left of the countdown, to show that it doesn't start the drive
            // after the run has been ended.
            game.wait(4);
            EXPECT_FALSE(drive.isGameRunning);
            EXPECT_FALSE(audio().isPlaying("snd_CarEngine"));
            EXPECT_EQ(miniData->scoreCurrent, 0);
            continue;
        }
        waitForStart(game, drive);
        {
            // The inner block ends the debug mode before the car is put on him; otherwise he would
            // drive through it and never crash.
            const DebugMode passThrough;
            game.wait(driven);
        }
        ASSERT_TRUE(miniData->isRunning());
        EXPECT_TRUE(audio().isPlaying("snd_CarEngine"));
        ramHero(drive);
        game.step();
        EXPECT_FALSE(drive.isGameRunning) << "it crashed";
        EXPECT_FALSE(audio().isPlaying("snd_CarEngine"));
        EXPECT_TRUE(audio().isPlaying("snd_HillDriveCrash"));
        EXPECT_FALSE(anyDashShows());
        // Three frames after the crash the run still goes on, and two later it is over, so the
        // flicker ends on the fourth or the fifth.
        game.step(3);
        EXPECT_TRUE(miniData->isRunning()) << "the explosion flickers first";
        game.step(2);
        EXPECT_FALSE(miniData->isRunning());
        EXPECT_EQ(miniData->scoreCurrent, score);
    }
}

TEST(HillDrive, DrivesThroughCarsInDebugMode) {
    Game game;
    HillDriveGameController& drive = enter(game);
    const DebugMode passThrough;
    waitForStart(game, drive);
    ramHero(drive);
    game.wait(1);
    EXPECT_TRUE(drive.isGameRunning);
}

TEST(HillDrive, SteersByTheLatestKeyAndOnlyWhileItRuns) {
    Game game;
    HillDriveGameController& drive = enter(game);
    const DebugMode passThrough;
    game.keyDown(Key::Left);
    game.wait(1);
    game.keyUp(Key::Left);
    EXPECT_EQ(drive.track().shift(), 0) << "in the countdown";
    waitForStart(game, drive);

    game.keyDown(Key::Left);
    game.step(4);
    EXPECT_LT(drive.track().shift(), 0) << "the road slides right";
    EXPECT_TRUE(audio().isPlaying("snd_HillDriveDrift"));
    EXPECT_EQ(drive.tobrikCarIns->frame(), HillDriveTobrikCar::Turning);
    EXPECT_LT(drive.tobrikCarIns->scale.x, 0) << "turning left is turning right mirrored";
    game.keyDown(Key::Right);
    // Measured with Left still held, so a shift that grows from here shows that the later key has
    // taken over.
    const double turned = drive.track().shift();
    game.step(4);
    EXPECT_TRUE(drive.isRightPress);
    EXPECT_GT(drive.track().shift(), turned);
    game.keyUp(Key::Right);
    const double released = drive.track().shift();
    game.step(4);
    EXPECT_FALSE(drive.isLeftPress || drive.isRightPress) << "left is still held, but was pressed earlier";
    // Letting go of Right doesn't hand the steering back to Left; the road stays where it is.
    EXPECT_EQ(drive.track().shift(), released);
    EXPECT_EQ(drive.tobrikCarIns->frame(), HillDriveTobrikCar::Straight);
    EXPECT_FALSE(audio().isPlaying("snd_HillDriveDrift"));
    game.keyUp(Key::Left);

    // A finger on the lower right quarter of the screen is the right arrow key.
    game.press({viewWidth() - 100, viewHeight() - 100});
    game.step(2);
    EXPECT_TRUE(drive.isRightPress);
    game.release();
    game.step();
    EXPECT_FALSE(drive.isRightPress);

    // Held to either end, the road still covers the screen, and stops a step short of where it no longer would.
    const HillDriveView& view = drive.track().view;
    for (const Key way : {Key::Right, Key::Left}) {
        game.keyDown(way);
        game.wait(3);
        // The road moves against the shift: steering right raises the shift and lowers x towards
        // leftmostRoad, steering left does the reverse.
        const double x = view.W / 2 - drive.track().shift();
        const double step = drive.tobrikCarIns->tobrikCarHSpd;
        if (way == Key::Right) {
            EXPECT_GE(x, view.leftmostRoad());
            // With a limit of 100 and a step of 4, x has to stop from 100 up to but not including
            // 104: at 102 another step would give 98 and uncover the screen.
            EXPECT_LT(x - step, view.leftmostRoad());
        } else {
            EXPECT_LE(x, view.rightmostRoad());
            EXPECT_GT(x + step, view.rightmostRoad());
        }
        game.keyUp(way);
    }
}

TEST(HillDrive, DashesStartAtTheHorizonOneRowAfterAnother) {
    Game game;
    HillDriveGameController& drive = enter(game);
    const DebugMode passThrough;
    const HillDriveRoad& road = drive.track();
    const double horizon = road.view.horizon();
    game.wait(2);
    EXPECT_FALSE(anyDashShows()) << "in the countdown";
    waitForStart(game, drive);

    int rows = 0;
    double earlierY = 0; // Of the newest row's middle dash, two frames back and one.
    double lastY = 0;
    for (int frame = 0; frame < seconds(20); ++frame) {
        const int newest = road.roadLineObjCurrentCounter;
        // This has to be read before the step, because the step may move the counter on to a new
        // row.
        const auto& middle = road.RoadLines[newest][HillDriveRoadLine::Middle];
        // Shifts the two readings along: the last one becomes the earlier one and the dash's
        // present y takes its place, or 0 while there is no dash.
        earlierY = std::exchange(lastY, middle ? middle->y : 0);
        game.step();
        if (road.roadLineObjCurrentCounter == newest)
            continue;
        ++rows;
        // Together these two pin the start to one frame: had the middle dash gone from horizon +
        // 37 to horizon + 43, the new row must appear in the very next step.
        EXPECT_GE(lastY, horizon + 40);
        EXPECT_LT(earlierY, horizon + 40) << "the row started late";
        EXPECT_EQ(road.RoadLines[road.roadLineObjCurrentCounter][HillDriveRoadLine::Left]->y, horizon - road.view.Dh);
        // The next reading belongs to the new row, so its starting height replaces the old row's
        // y; otherwise the next comparison would mix two rows.
        lastY = horizon - road.view.Dh;
    }
    EXPECT_GT(rows, 20);
    EXPECT_TRUE(anyDashShows());
    // Three dashes a row and a fixed ring of rows, so old dashes have to go as new ones come.
    EXPECT_LE(count<HillDriveRoadLine>(), 3 * HillDriveRoad::RowsInRing);
}

TEST(HillDrive, ACrashNeedsThePicturesToMeet) {
    Game game;
    HillDriveGameController& drive = enter(game);
    const HillDriveTobrikCar& hero = *drive.tobrikCarIns;
    // A plain instance with the car's picture has none of the car's own movement, so it stays
    // where it is put.
    Instance& other = create<Instance>();
    other.setSprite("spr_HillDriveEnemyCar");
    const Rect heroBox = hero.bounds();
    const Rect otherBox = other.bounds();
    const double overlap = 6;
    const struct {
        const char* where;
        // Half the car's width is added so that its left edge, not its centre, is measured from
        // the hero's right side. At a width of 80 the centre goes 34 px out, which leaves the 6 px
        // of overlap.
        Vec2 position; ///< Of the other car's bottom centre.
        bool touches;
    } cases[] = {
        {"its bumper on his roof", {heroBox.centre().x, heroBox.top + overlap}, true},
        {"its bumper beside his roof, over his empty corner",
         {heroBox.right + otherBox.width() / 2 - overlap, heroBox.top + overlap},
         false},
        {"its wheel against his side", {heroBox.right + otherBox.width() / 2 - overlap, heroBox.bottom}, true},
        {"beside him", {heroBox.right + otherBox.width() / 2 + overlap, heroBox.bottom}, false},
    };
    for (const auto& [where, position, touches] : cases) {
        SCOPED_TRACE(where);
        other.moveTo(position);
        EXPECT_TRUE(hero.touches(other)) << "their boxes overlap in every case but the last";
        EXPECT_EQ(HillDriveCarsTouch(hero, other), touches);
        if (!touches)
            break;
    }
}

/// Ten minutes of driving through the cars: nothing piles up, no moment has cars in all three lanes beside the hero,
/// and a car that follows one down the middle into a side lane leaves time to slip in behind the first.
TEST(HillDrive, TenMinutesLeaveAWayThroughAndNothingPilingUp) {
    Game game;
    HillDriveGameController& drive = enter(game);
    const DebugMode passThrough;
    waitForStart(game, drive);
    const HillDriveView& view = drive.track().view;
    const double heroTop = drive.tobrikCarIns->bounds().top;

    struct Seen {
        int lane = 0;
        int arrived = -1; ///< Reached the hero.
        int left = -1;    ///< Left the screen.
    };
    // Serials grow as instances are made, so walking the map gives the cars in the order they
    // came, and neighbours in it are cars that followed one another.
    std::map<int, Seen> cars; // By the order in which they were made.
    int most = 0;
    for (int frame = 0; frame < seconds(600); ++frame) {
        game.step();
        std::set<int> beside;
        std::set<int> alive;
        for (const HillDriveEnemyCar& car : all<HillDriveEnemyCar>()) {
            Seen& seen = cars[car.serial()];
            seen.lane = car.lane;
            alive.insert(car.serial());
            const Rect box = car.bounds();
            // Beside the hero means any overlap with the strip from his roof to the bottom of the
            // screen, whatever the lane.
            if (box.bottom >= heroTop && box.top <= view.H) {
                beside.insert(car.lane);
                if (seen.arrived < 0)
                    seen.arrived = frame;
            }
        }
        // A car that was seen before but is no longer among the living has just been removed, and
        // this frame is noted once as its leaving.
        for (auto& [serial, seen] : cars)
            if (seen.left < 0 && !alive.contains(serial))
                seen.left = frame;
        ASSERT_LT(beside.size(), 3u) << "at " << frame / 60 << " s";
        most = std::max(most, count<Instance>());
        if (frame == seconds(60)) {
            EXPECT_GE(count<Instance>() + 30, most);
        }
    }
    EXPECT_TRUE(drive.isGameRunning);
    EXPECT_LE(count<HillDriveEnemyCar>(), 8);
    EXPECT_LE(count<HillDriveStreetLight>(), 8);

    // Over the first three minutes, which the speed-ups leave playable.
    const Seen* previous = nullptr;
    int pairs = 0;
    for (const auto& [serial, seen] : cars) {
        // Counts a middle car followed directly by one in a side lane. If the middle car left in
        // frame 600 and the next reached the hero in frame 650, he had 50 frames to change lanes.
        if (previous && previous->lane == 1 && seen.lane != 1 && seen.arrived >= 0 && seen.arrived < seconds(180)) {
            ++pairs;
            // A frame either way, for the part of the frame in which each is seen.
            EXPECT_GE(seen.arrived - previous->left, HillDriveGameController::FramesToSlipIn - 1)
                << "after a middle car at " << previous->left / 60 << " s";
        }
        // Updated for every car, also those that form no pair, so that previous is the direct
        // predecessor.
        previous = &seen;
    }
    // Shows that the spacing rule was met with real pairs and not for lack of them.
    EXPECT_GT(pairs, 10);
}

TEST(HillDrive, FirstCarComesDownTheMiddleAndTheRoadSpeedsUp) {
    Game game;
    HillDriveGameController& drive = enter(game, "[Toilet_HillDrive]\nwhenGameSpeedUp=2\nGameSpeedUpInc=0.5\n");
    const DebugMode passThrough;
    // The engine:: prefix is needed because the new variable first already hides the function of
    // that name here.
    const HillDriveEnemyCar& first = *engine::first<HillDriveEnemyCar>();
    EXPECT_EQ(first.lane, 1);
    waitForStart(game, drive);
    const auto started = engine::frameNumber();
    // Read after the start, so the sums below count just the speed-ups that come later.
    const double steering = drive.tobrikCarIns->tobrikCarHSpd;
    const double rise = drive.track().enemyCarVSpd;
    ASSERT_TRUE(game.runUntil([&] { return first.direction != 90; }, 2));
    EXPECT_EQ(first.direction, 270);
    // Three and a half seconds after the start, the speed-ups of the fourth and the sixth second have come.
    game.wait(3.5 - static_cast<double>(engine::frameNumber() - started) / 60);
    EXPECT_DOUBLE_EQ(drive.tobrikCarIns->tobrikCarHSpd, steering + 2 * 0.5);
    // A speed-up adds the increment to the steering but twice the increment to the cars, so two of
    // them give 1 and 2.
    EXPECT_DOUBLE_EQ(drive.track().enemyCarVSpd, rise + 2 * 2 * 0.5);
}

} // namespace

} // namespace tobrik
