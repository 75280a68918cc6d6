#include "minigames/toilet/ustawka/drive_game.h"

#include "core/log.h"
#include "core/particles.h"
#include "core/sound.h"
#include "minigames/steering.h"

#include <algorithm>

namespace tobrik {

namespace {

/// The gap between two columns.
constexpr double ColumnGap = 125;
/// How far beside the street, and how far ahead, a step off it aims.
constexpr double OffStreet = 200;
/// Where the attack looks for the fan he stands on: a little above his feet.
constexpr double FanAbove = 10;
/// The most that a knocked-out rival is worth, so that the score stays within bounds however long the run; and he is
/// never worth less than nothing.
constexpr double MostPointsPerRival = 10'000;
/// The buttons' picture is drawn at half its size.
constexpr double ButtonScale = 0.5;

/// A velocity of that speed along a way.
Vec2 headingTo(Vec2 way, double speed) {
    const double length = way.length();
    return length > 0 ? way * (speed / length) : Vec2{};
}

} // namespace

void MiniUstawka_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"gameSpeedIncrementTime", 2}, {"gameSpeedIncrementValue", 0.2}, {"gameScoreIncrement", 20}});
}

void MiniDrive_Pause() {
    StopGame();
}

void DriveGameController::onCreate() {
    MiniGameController::onCreate();
    depth = -10;
    saveAlarm0 = GameParam("gameSpeedIncrementTime");
    gameSpeedInc = GameParam("gameSpeedIncrementValue");
    const double points = GameParam("gameScoreIncrement");
    gameScoreInc = static_cast<int>(std::clamp(points, 0.0, MostPointsPerRival));
    if (gameScoreInc != points)
        LogDebug("DriveGameController: gameScoreIncrement is {}, so {} it is", points, gameScoreInc);
    // A growth time of 0 or less would divide by nothing: the street then keeps its speed.
    if (saveAlarm0 > 0)
        deltaSpeed = gameSpeedInc / (seconds(saveAlarm0) * 2);
    else
        LogDebug("DriveGameController: gameSpeedIncrementTime is {}, so the street keeps its speed", saveAlarm0);
    for (int column = 0; column < Columns; ++column)
        positions[column] = viewWidth() / 2 + (column - 2) * ColumnGap;

    engine::Backdrop& backdrop = engine::backdrop();
    backdrop.velocity.y = 0;
    backdrop.tiled = true;

    tobrikIns = create<DriveTobrik>({viewWidth() / 2, viewHeight()});
    AddSideTouchKeys();
    scoreLabel->colFront = White;
    scoreLabel->colBack = engine::Red;

    for (int number = 0; number < LiveLines; ++number)
        addLine(viewHeight() - spaceBeetwenLines - number * spaceBeetwenLines, number);
}

void DriveGameController::addLine(double y, int number) {
    DriveLineController& line = create<DriveLineController>({viewWidth() / 2, y}, number);
    fill(line);
    lines.emplace_back(line);
    ++counterLines;
}

// The hero will stand where the last line's rival stands, so the new line's rival is one diagonal step from there,
// and whichever way the other key sends him leads to a fan of his own side or off the street.
void DriveGameController::fill(DriveLineController& line) {
    const DriveLineController* previous = lines.empty() ? nullptr : lines.back().get();
    if (line.number == 0 || !previous) {
        const bool left = chance(0.5);
        fillLine(line, {1, 3}, left ? 1 : 3);
    } else if (previous->size() == 2) {
        const bool left = chance(0.5);
        if (previous->rivalColumn == 1)
            fillLine(line, {0, 2, 4}, left ? 0 : 2);
        else
            fillLine(line, {0, 2, 4}, left ? 2 : 4);
    } else if (previous->rivalColumn == 0) {
        fillLine(line, {1, 3}, 1);
    } else if (previous->rivalColumn == 4) {
        fillLine(line, {1, 3}, 3);
    } else {
        fillLine(line, {1, 3}, chance(0.5) ? 1 : 3);
    }
    if (chance(1.0 / 3))
        decorate(line);
}

void DriveGameController::fillLine(DriveLineController& line, std::initializer_list<int> columns, int rivalColumn) {
    line.rivalColumn = rivalColumn;
    for (const int column : columns)
        line.objects.push_back(
            placeFan(line, column, column == rivalColumn ? DriveEntity::Side::Rival : DriveEntity::Side::Ours));
}

Handle<DriveEntityHumans> DriveGameController::placeFan(const DriveLineController& line, int column,
                                                        DriveEntity::Side side) {
    const Vec2 place = {positions[column], line.y};
    if (side == DriveEntity::Side::Rival) {
        switch (randomInt(0, 2)) {
        case 0: return create<DrivePolonista>(place);
        case 1: return create<DrivePolonista1>(place);
        default: return create<DrivePolonista2>(place);
        }
    }
    if (chance(0.5))
        return create<DriveLegionista>(place);
    return create<DriveLegionista1>(place);
}

void DriveGameController::decorate(const DriveLineController& line) {
    const auto& fan = line.objects[randomInt(0, line.size() - 1)];
    if (!fan)
        return;
    if (chance(0.5))
        create<DriveBush>(fan->position());
    else
        create<DriveTrashCan>(fan->position());
}

bool DriveGameController::takesPress() const {
    return tobrikIns && !isMoving && !isHit && !gameEnd;
}

void DriveGameController::onKeyPress(Key key) {
    if (key != Key::Left && key != Key::Right) {
        MiniGameController::onKeyPress(key);
        return;
    }
    if (!takesPress())
        return;
    gameStart = true;
    (key == Key::Left ? isLeftPressed : isRightPressed) = true;
}

void DriveGameController::onKeyRelease(Key key) {
    if (key != Key::Left && key != Key::Right) {
        MiniGameController::onKeyRelease(key);
        return;
    }
    bool& pressed = key == Key::Left ? isLeftPressed : isRightPressed;
    if (pressed && takesPress())
        stepTowards(key == Key::Left);
    pressed = false;
}

DriveLineController* DriveGameController::lineAhead() const {
    if (lines.empty() || !tobrikIns)
        return nullptr;
    // The line he stands on is level with him, and the next a whole gap higher: half a gap tells them apart, whatever
    // the sums of the scroll have left over.
    for (const auto& line : lines)
        if (line && line->y < tobrikIns->y - spaceBeetwenLines / 2)
            return line.get();
    return lines.back().get();
}

void DriveGameController::stepTowards(bool left) {
    DriveLineController* line = lineAhead();
    if (!line)
        return;
    DriveTobrik& hero = *tobrikIns;
    const int next = hero.column + (left ? -1 : 1);
    hero.face(left);
    isMoving = true;
    hero.play(DriveTobrik::Run, speedRunAnimation);
    PlaySound("snd_DriveDash");
    const auto fan = std::find_if(line->objects.begin(), line->objects.end(), [&](const auto& each) {
        return each && std::abs(each->x - positions[std::clamp(next, 0, Columns - 1)]) < 1;
    });
    if (next < 0 || next >= Columns || fan == line->objects.end()) {
        hero.nextPosition = -1;
        destinationObject = {};
        destination = {left ? -OffStreet : viewWidth() + OffStreet, hero.y - spaceBeetwenLines};
        hero.velocity = headingTo(destination - hero.position(), tobrikSpeed);
        return;
    }
    hero.nextPosition = next;
    destinationObject = *fan;
    runTowardsFan();
}

void DriveGameController::runTowardsFan() {
    DriveTobrik& hero = *tobrikIns;
    if (!destinationObject) {
        LogDebug("DriveGameController: the fan he ran to is gone");
        hero.velocity = {};
        hero.play(DriveTobrik::Idle);
        isMoving = false;
        return;
    }
    const Vec2 way = destinationObject->position() - hero.position();
    if (way.length() > tobrikSpeed)
        hero.velocity = headingTo(way, tobrikSpeed);
    else
        arrive(*destinationObject);
}

void DriveGameController::arrive(DriveEntityHumans& fan) {
    DriveTobrik& hero = *tobrikIns;
    hero.velocity = {};
    hero.moveTo(fan.position());
    const bool left = hero.nextPosition < hero.column;
    hero.face(left);
    hero.play(left ? DriveTobrik::AttackLeft : DriveTobrik::AttackRight, speedHitAnimation);
    hero.setFrame(DriveTobrik::AttackStart);
    hero.column = hero.nextPosition;
    isHit = true;
    isMoving = false;
}

void DriveGameController::heroAnimationEnded() {
    if (!tobrikIns)
        return;
    DriveTobrik& hero = *tobrikIns;
    if (hero.plays(DriveTobrik::AttackFail)) {
        hero.freezeAtEnd();
        endRun();
        return;
    }
    if (!hero.plays(DriveTobrik::AttackLeft) && !hero.plays(DriveTobrik::AttackRight))
        return;
    hero.play(DriveTobrik::Idle);
    auto* fan = instanceAt<DriveEntityHumans>(hero.position() - Vec2(0, FanAbove));
    if (!fan)
        return;
    if (fan->type == DriveEntity::Side::Rival) {
        particle_create(Burst::Sparkle, fan->position() - Vec2(0, fan->height() / 2), fan->depth - 1);
        create<DriveKnockedOut>(fan->position(), fan->lookNumber());
        fan->destroy();
        addScore(gameScoreInc);
        hero.play(DriveTobrik::Idle, 1);
        isHit = false;
    } else {
        fan->takeOffence();
        hero.play(DriveTobrik::AttackFail, speedHitAnimation);
    }
}

void DriveGameController::endRun() {
    if (gameEnd)
        return;
    gameEnd = true;
    MiniGame_DataEnd();
}

void DriveGameController::onStep() {
    MiniGameController::onStep();
    if (!gameStart || gameEnd || !tobrikIns)
        return;
    DriveTobrik& hero = *tobrikIns;
    // The street waits while he fails, or it could carry him off the screen before his fall, and end the run early.
    if (hero.plays(DriveTobrik::AttackFail))
        return;
    if (isMoving && hero.nextPosition >= 0)
        runTowardsFan();
    gameSpeed += deltaSpeed;

    hero.y += gameSpeed;
    double delta = 0;
    if (hero.y < viewHeight() / 2) {
        delta = viewHeight() / 2 - hero.y;
        hero.y = viewHeight() / 2;
    } else if (hero.y > viewHeight() + LostBelow) {
        endRun();
    }
    scroll(gameSpeed + delta);
}

void DriveGameController::scroll(double by) {
    engine::backdrop().offset.y += by;
    for (DriveEntity& entity : all<DriveEntity>()) {
        entity.y += by;
        if (entity.y <= viewHeight() + Beyond)
            continue;
        if (auto* line = dynamic_cast<DriveLineController*>(&entity))
            removeLine(*line);
        entity.destroy();
    }
}

// Its fans scroll away and go by themselves.
void DriveGameController::removeLine(DriveLineController& line) {
    std::erase_if(lines, [&](const auto& each) { return !each || each.get() == &line; });
    line.objects.clear();
    if (gameEnd)
        return;
    LogDebug("DriveGameController: line {} has gone, line {} comes", line.number, counterLines);
    const double top = lines.empty() ? line.y : lines.back()->y;
    addLine(top - spaceBeetwenLines, -1);
}

void DriveGameController::onStop() {
    gameEnd = true;
    if (tobrikIns)
        tobrikIns->destroy();
}

void DriveGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    std::optional<Key> dimmed;
    if (isLeftPressed != isRightPressed)
        dimmed = isLeftPressed ? Key::Left : Key::Right;
    DrawSideButtons(canvas, "spr_DriveLeftButton", {150, viewHeight() - 200}, dimmed, ButtonScale);
}

} // namespace tobrik
