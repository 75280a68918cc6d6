#include "minigames/toilet/hill_drive/hill_drive_game.h"

#include "core/log.h"
#include "core/sound.h"
#include "minigames/countdown.h"
#include "minigames/steering.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view EngineSound = "snd_CarEngine";
constexpr std::string_view DriftSound = "snd_HillDriveDrift";
constexpr std::string_view CrashSound = "snd_HillDriveCrash";
constexpr std::array<std::string_view, 3> CarPictures = {"spr_HillDriveEnemyCar1", "spr_HillDriveEnemyCar2",
                                                         "spr_HillDriveEnemyCar3"};

constexpr double LaneSpread = 0.05;  ///< Of the view's width, between two lanes at the horizon.
constexpr double HiddenDepth = 1000; ///< Behind the road.

} // namespace

void MiniHillDrive_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section, {{"whenGameSpeedUp", 5}, {"GameSpeedUpInc", 0.1}});
}

void MiniHillDrive_Pause() {
    StopGame();
}

void MiniHillDrive_DriftSound(bool left, bool right) {
    const bool isPlaying = audio().isPlaying(DriftSound);
    if (!isPlaying && (left || right))
        PlaySound(DriftSound);
    else if (isPlaying && !left && !right)
        audio().stop(DriftSound);
}

void HillDriveGameController::onCreate() {
    MiniGameController::onCreate();
    saveAlarm0 = GameParam("whenGameSpeedUp");
    spdInc = GameParam("GameSpeedUpInc");
    depth = -200;

    road.emplace(HillDriveView::measure());
    const HillDriveView& view = road->view;
    tobrikCarBeginX = view.W / 2;
    tobrikCarBeginY = view.H;
    enemyCarBeginY = view.waitingLine(view.Ch);
    // The sky's horizon meets the road's, on a display of any shape.
    AlignBackdrop(RoomSize.y / 2, view.horizon());

    road->createScenery();
    tobrikCarIns = create<HillDriveTobrikCar>({tobrikCarBeginX, tobrikCarBeginY});
    smoke = create<HillDriveSmoke>({view.W / 2 + view.W / 8, view.H - 50});
    road->createLamps();
    bum = create<HillDriveBum>({view.W / 2, view.H - 100});
    crushSmoke = create<HillDriveCrashSmoke>({view.W / 2, view.H - 150});
    road->createDashes();
    leftKey = Rect::at({0, viewCentre().y}, viewSize() / 2);
    rightKey = Rect::at(viewCentre(), viewSize() / 2);
    AddSideTouchKeys(leftKey);
    enemyCar = create<HillDriveEnemyCar>({laneStartX(1), enemyCarBeginY}, 1, Sprite("spr_HillDriveEnemyCar"));

    scoreLabel->colFront = White;
    scoreLabel->colBack = engine::Red;

    // With a broken parameter file the game still speeds up now and then.
    arm(SpeedUp, seconds(std::max(saveAlarm0, 1.0)));
    create<Countdown>({}, [this] { start(); });
}

double HillDriveGameController::laneStartX(int lane) const {
    return road->view.W / 2 - (lane - 1) * LaneSpread * road->view.W;
}

double HillDriveGameController::laneHeading(int lane) {
    constexpr double Headings[Lanes] = {270 + 30 - 5, 270, 270 - 30 + 5};
    return Headings[std::clamp(lane, 0, Lanes - 1)];
}

void HillDriveGameController::start() {
    if (isGameRunning || isGameEnd)
        return;
    PlaySound(EngineSound, true);
    isGameRunning = true;
    road->showDashes(true);
    // The first second driven already counts.
    addScore(1);
    arm(Second, seconds(1));
}

void HillDriveGameController::onTimer(int slot) {
    switch (slot) {
    case SpeedUp:
        if (isGameRunning && !isGameEnd)
            speedUp();
        arm(SpeedUp, seconds(std::max(saveAlarm0, 1.0)));
        break;
    case Second:
        if (isGameRunning && !isGameEnd)
            addScore(1);
        arm(Second, seconds(1));
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void HillDriveGameController::speedUp() {
    road->roadLineSpdInc += spdInc;
    road->enemyCarVSpd += 2 * spdInc;
    road->enemyCarSpd += 2 * spdInc;
    tobrikCarIns->tobrikCarHSpd += spdInc;
}

void HillDriveGameController::onStep() {
    MiniGameController::onStep();
    if (isGameRunning && !isGameEnd) {
        road->moveDashes();
        MiniHillDrive_UserKeyboard();
        steer();
        road->moveLampsAndScenery();
        moveEnemyCars();
    }
    puffExhaust();
    keepDepths();
}

void HillDriveGameController::MiniHillDrive_UserKeyboard() {
    if (input().keyPressed(Key::Left)) {
        isRightPress = false;
        isLeftPress = true;
    } else if (input().keyPressed(Key::Right)) {
        isLeftPress = false;
        isRightPress = true;
    }
    if (input().keyReleased(Key::Left))
        isLeftPress = false;
    if (input().keyReleased(Key::Right))
        isRightPress = false;
    MiniHillDrive_DriftSound(isLeftPress, isRightPress);
}

void HillDriveGameController::steer() {
    HillDriveTobrikCar& car = *tobrikCarIns;
    if (isLeftPress) {
        car.show(HillDriveTobrikCar::Turning, true);
        road->slide(car.tobrikCarHSpd);
    } else if (isRightPress) {
        car.show(HillDriveTobrikCar::Turning);
        road->slide(-car.tobrikCarHSpd);
    } else {
        car.show(HillDriveTobrikCar::Straight);
    }
}

void HillDriveGameController::moveEnemyCars() {
    if (!enemyCar)
        return;
    HillDriveRoad& state = *road;
    const HillDriveApproach rule = {.baseScale = 0.2,
                                    .leadHeading = laneHeading(enemyCarId),
                                    .riseSpeed = state.enemyCarVSpd,
                                    .leadSpeed = state.enemyCarSpd,
                                    .leadDistance = enemyCarSpaceY};
    std::vector<HillDriveEnemyCar*> cars;
    for (HillDriveEnemyCar& car : all<HillDriveEnemyCar>())
        cars.push_back(&car);
    for (HillDriveEnemyCar* car : cars) {
        if (HillDriveApproachStep(*car, enemyCar.get(), isEnemyCarVisible, rule, state.view, state.shift())) {
            HillDriveEnemyCar& previous = *enemyCar;
            const int lane = drawLane(previous);
            enemyCar =
                create<HillDriveEnemyCar>({laneStartX(lane), enemyCarBeginY}, lane, Sprite(randomElement(CarPictures)));
            enemyCarId = lane;
            enemyCar->riseDelay = delayToPass(previous, *enemyCar);
        }
        // Gone past the bottom of the screen, it plays no further part.
        if (car->bounds().top > state.view.H)
            car->destroy();
    }
}

int HillDriveGameController::drawLane(const HillDriveEnemyCar& previous) const {
    const double r = randomReal(0, randomEnemyCarMax);
    const int lane = r < 10 ? 0 : (r < 20 ? 2 : 1);
    // A lane stays open: with cars in the other two still to pass the hero, the new one follows the last.
    std::array<bool, Lanes> isTaken = {};
    isTaken[lane] = true;
    for (const HillDriveEnemyCar& car : all<HillDriveEnemyCar>())
        if (car.bounds().top <= road->view.H)
            isTaken[car.lane] = true;
    return std::ranges::count(isTaken, true) == Lanes ? previous.lane : lane;
}

int HillDriveGameController::delayToPass(const HillDriveEnemyCar& previous, const HillDriveEnemyCar& next) const {
    // A hero who has kept to a side lane while a car came down the middle has nowhere else to go when the next car
    // takes his lane: it must leave him time to slip in behind the first.
    if (previous.lane != 1 || next.lane == 1)
        return 0;
    const HillDriveRoad& state = *road;
    const HillDriveView& view = state.view;
    const double heroTop = tobrikCarIns->bounds().top;
    const double groundScale = 1 / view.ground();
    constexpr int Horizon = 60 * 60;

    int cleared = 0; // Frames until the first has left the screen.
    for (double y = previous.y, speed = previous.tSpd; cleared < Horizon; ++cleared) {
        speed += 0.2;
        y += speed;
        if (y - (0.2 + (y - view.horizon()) * groundScale) * previous.sprite().height() > view.H)
            break;
    }
    int arrives = 0; // Frames until the next reaches the hero.
    const double downward = -std::sin(radians(laneHeading(next.lane)));
    bool hasRisen = false;
    for (double y = next.y, speed = 0; arrives < Horizon && y < heroTop; ++arrives) {
        hasRisen = hasRisen || y <= view.horizon();
        if (!hasRisen) {
            y -= state.enemyCarVSpd;
        } else {
            speed = y < view.horizon() + enemyCarSpaceY ? state.enemyCarSpd : speed + 0.2;
            y += std::max(speed * downward, 0.1);
        }
    }
    // With a few frames to spare for a speed-up on the way.
    return std::max(0, FramesToSlipIn + 4 - (arrives - cleared));
}

void HillDriveGameController::keepDepths() {
    HillDriveTobrikCar& car = *tobrikCarIns;
    if (isGameEnd) {
        car.depth = HiddenDepth;
    } else {
        // In front of everything on the road, which is drawn nearer the nearer it comes.
        double nearest = -180 + 1;
        for (const HillDriveEnemyCar& enemy : all<HillDriveEnemyCar>())
            nearest = std::min(nearest, enemy.depth);
        for (const HillDriveStreetLight& lamp : all<HillDriveStreetLight>())
            nearest = std::min(nearest, lamp.depth);
        car.depth = nearest - 1;
        smoke->depth = car.depth - 1;
        // On a tall display the road reaches further down, and so do the depths of what comes along it.
        bum->depth = std::min(HillDriveBum::Depth, smoke->depth - 2);
        // The wreck smokes from just behind the hero's car, over whatever hit it.
        crushSmoke->depth = car.depth + 0.5;
    }
    depth = car.depth - 1;
}

void HillDriveGameController::puffExhaust() {
    HillDriveSmoke& puff = *smoke;
    const HillDriveView& view = road->view;
    puff.visible = isGameRunning && !isGameEnd;
    const double c = Sprite("spr_HillDriveTobrikCar").width() / 2;
    puff.x = isLeftPress ? view.W / 2 + c : (isRightPress ? view.W / 2 - c : view.W / 2 + view.W / 8);
    if (!puff.visible)
        return;
    if (++puff.anim_count > 2) {
        puff.anim_count = 0;
        puff.angle = randomReal(0, 360);
        puff.scale = uniform(randomReal(0.6, 1.3));
    }
}

void HillDriveGameController::onCollisions() {
    if (!isGameRunning || isGameEnd || isDebugMode)
        return;
    for (const HillDriveEnemyCar& enemy : all<HillDriveEnemyCar>()) {
        if (HillDriveCarsTouch(*tobrikCarIns, enemy)) {
            crash();
            return;
        }
    }
}

void HillDriveGameController::crash() {
    if (audio().isPlaying(EngineSound))
        audio().stop(EngineSound);
    PlaySound(CrashSound);
    isGameRunning = false;
    road->showDashes(false);
    bum->visible = true;
    crushSmoke->visible = true;
}

void HillDriveGameController::onStop() {
    isGameEnd = true;
    road->showDashes(false);
    tobrikCarIns->depth = HiddenDepth;
    audio().stop(EngineSound);
}

void HillDriveGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    if (isGameEnd)
        return;
    const HillDriveView& view = road->view;
    DrawSideButtons(canvas, "spr_HillDriveButton", {view.W / 8, 7 * view.H / 8});
}

} // namespace tobrik
