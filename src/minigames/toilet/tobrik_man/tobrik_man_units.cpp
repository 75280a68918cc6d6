/*
 * Moves the hero and the ghosts through the maze, settles what he eats and whom he meets, and
 * draws them. A swipe turns a resting hero at once or waits in player_mov; each frame then runs
 * the timers and moves the units in slices, and a unit chooses its way when it passes the middle
 * of a cell or is stopped. A catch or an eaten ghost freezes the board until that unit's timer
 * runs out. Eating the last dot sets up another board in mid-frame, so callers compare
 * boardGeneration before they touch a unit again.
 */
#include "core/draw_text.h"
#include "core/log.h"
#include "core/particles.h"
#include "core/sound.h"
#include "minigames/toilet/tobrik_man/tobrik_man_game.h"
#include "minigames/toilet/tobrik_man/tobrik_man_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobrik {

namespace {

constexpr const char* HeroPicture = "spr_TobrikManPlayer";
constexpr const char* GhostPicture = "spr_TobrikManUnits";

constexpr double EatenTime = 1.5;
// Must stay above 1, because the drawing divides by CaughtTime - 1, the part before he shrinks.
constexpr double CaughtTime = 1.5;
constexpr double LeftDoorTime = 2;
constexpr double BlinkTime = 0.7;
constexpr double UnitScale = 0.8;
/// The most of a tile that a unit moves between two looks at the board, so that it never steps past a wall.
constexpr double LongestSlice = 0.45;
constexpr int InFront = 5;

// The frames of the ghosts' picture.
constexpr int FrightenedBodies = 9;
constexpr int FrightenedFace = 12;
constexpr int TremblingEyes = 13;

constexpr std::array Paths = {Direction::Up, Direction::Left, Direction::Down, Direction::Right};

int sign(double value) {
    return (value > 0) - (value < 0);
}

MazeCell stepOf(Direction direction) {
    const Vec2 step = StepOf(direction);
    return {static_cast<int>(step.x), static_cast<int>(step.y)};
}

MazeCell signOf(Vec2 vector) {
    return {sign(vector.x), sign(vector.y)};
}

/// The hero's facing: 0 up, 1 left, 2 down, 3 right.
int lookOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return 0;
    case Direction::Left: return 1;
    case Direction::Down: return 2;
    case Direction::Right: return 3;
    }
    return 2;
}

/// One axis of a vector: 0 across, 1 down.
double& along(Vec2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

} // namespace

void TobrikManGameController::MiniTobrikMan_PlayerHandle() {
    if (localState != TobrikManState::Playing)
        return;
    const Vec2 finger = input().pointer();
    if (input().pointerPressed()) {
        mousePosEvt = finger;
        mouseTracking = true;
    }
    if (!mouseTracking)
        return;
    if (const std::optional<Direction> swipe = SwipeDirection(mousePosEvt, finger, mouseRange)) {
        MiniTobrikMan_PlayerInput(*swipe);
        // The next swipe is measured from here, so a finger that stays down can give several turns
        // in one stroke.
        mousePosEvt = finger;
    }
}

void TobrikManGameController::MiniTobrikMan_PlayerInput(Direction direction) {
    if (!player_id)
        return;
    if (!player_cur)
        MiniTobrikMan_PlayerMove(direction);
    else
        player_mov = direction;
    // A swipe the way he already runs cancels the stored turn.
    if (player_mov == player_cur)
        player_mov.reset();
    startBassLoop();
}

// A blocked way changes nothing: the hero keeps his course, and a turn stored in player_mov stays
// there to be tried at the next cell. Otherwise he is put on the middle of his cell first, so that
// he leaves it along one axis with nothing left over on the other.
void TobrikManGameController::MiniTobrikMan_PlayerMove(Direction direction) {
    MiniTobrikMan_Unit& hero = lstUnits[*player_id];
    const CellCode next = gridTable.at(hero.cell + stepOf(direction));
    if (isWall(next) || next == CellCode::Door) {
        LogDebug("Passage blocked");
        return;
    }
    // The cap is one tile a frame: with tiles of 40 pixels and 60 frames a second, 2400 pixels a
    // second.
    const double speed = std::min(tileSizePx * frameRate(), player_spd);
    hero.offset = {};
    hero.look = lookOf(direction);
    hero.velocity = StepOf(direction) * speed;
    PlaySound(ClickSound);
    player_cur = direction;
    player_mov.reset();
}

// The hero goes in first, so UnitsHandle, which works from the end of the list, takes him after
// the ghosts. Without a start cell there is no hero, and player_id stays empty.
void TobrikManGameController::placeUnits() {
    lstUnits.clear();
    player_id.reset();
    player_cur.reset();
    player_mov.reset();
    if (!lstStart.empty()) {
        lstUnits.push_back({UnitType::Hero, randomElement(lstStart), UnitState::Playing, 0, 0, {}, {}});
        player_id = 0;
    }
    if (lstSpawn.empty())
        return;
    // The ghosts come out in turn: with a ghostInitRespawn of 3, the first three wait 0.5, 3.5 and
    // 6.5 seconds. The look, 0 to 2, also settles on which axes a ghost flees when frightened.
    for (int ghost = 0; ghost < enemy_count; ++ghost)
        lstUnits.push_back({UnitType::Ghost,
                            randomElement(lstSpawn),
                            UnitState::InHouse,
                            0.5 + ghost * ghostInitRespawn,
                            ghost % 3,
                            {},
                            {}});
}

void TobrikManGameController::MiniTobrikMan_UnitsHandle(double dt) {
    const int generation = boardGeneration;
    for (int index = static_cast<int>(lstUnits.size()) - 1; index >= 0; --index) {
        if (localState == TobrikManState::Lost || localState == TobrikManState::Ended)
            return;
        // Timers run on a frozen board too, because the timer of the eaten ghost or the caught
        // hero is what ends the freeze.
        runTimer(lstUnits[index], dt);
        if (localState == TobrikManState::Playing && !moveUnit(index, dt))
            return;
        if (generation != boardGeneration)
            return;
    }
}

bool TobrikManGameController::runTimer(MiniTobrikMan_Unit& unit, double dt) {
    unit.timer -= dt;
    if (unit.timer >= 0)
        return false;
    // The new span keeps the blinking and chomping going, unless a case below sets its own. On a
    // frozen board a spent timer isn't renewed here.
    if (localState != TobrikManState::Frozen)
        unit.timer = 1 + randomReal(0.25, 1);
    if (!unit.isGhost()) {
        // Once the state is Lost, UnitsHandle returns at its first check, so the zero stays and
        // the hero is drawn at no size.
        if (unit.state == UnitState::Caught) {
            localState = TobrikManState::Lost;
            unit.timer = 0;
        }
        return true;
    }
    switch (unit.state) {
    case UnitState::Eaten:
        localState = TobrikManState::Playing;
        if (!lstSpawn.empty())
            unit.cell = randomElement(lstSpawn);
        particle_create(Burst::Flare, centreOf(unit.cell), depth - InFront);
        unit.state = UnitState::InHouse;
        unit.timer = ghostNextRespawn;
        // This ghost is already InHouse and no longer counts, so the calm comes when no other is
        // still frightened.
        if (!anyGhostFrightened())
            calmDown(true);
        break;
    case UnitState::InHouse: unit.state = UnitState::Leaving; break;
    case UnitState::Frightened:
        calmDown(false);
        // A door opens only to a ghost that is Leaving. One that calms down on a spawn cell
        // therefore starts from InHouse again, and its next timer makes it Leaving.
        unit.state = gridTable.at(unit.cell) == CellCode::Spawn ? UnitState::InHouse : UnitState::Roaming;
        break;
    default: break;
    }
    return true;
}

// A long frame is taken in slices shorter than half a tile, each with its own look at the walls.
bool TobrikManGameController::moveUnit(int index, double dt) {
    const int generation = boardGeneration;
    double left = dt;
    while (left > 0 && localState == TobrikManState::Playing && generation == boardGeneration) {
        MiniTobrikMan_Unit& unit = lstUnits[index];
        // A resting hero waits for a swipe. A resting ghost is pushed to the right, and makes its
        // choice when a wall stops it or it reaches the next middle.
        if (unit.velocity == Vec2{}) {
            if (unit.isGhost())
                unit.velocity = {ghost_spd, 0};
            return true;
        }
        const double speed = std::max(std::abs(unit.velocity.x), std::abs(unit.velocity.y));
        // With tiles of 40 pixels and a speed of 2400, a slice covers at most 18 pixels, so a
        // frame of 40 pixels is taken as 18, 18 and 4.
        const double slice = std::min(left, LongestSlice * tileSizePx / speed);
        left -= slice;

        // Kept because a wall clears the velocity below, and the decision still has to know which
        // way the unit came.
        const Vec2 movedWith = unit.velocity;
        const Vec2 before = unit.offset;
        Vec2 offset = before + unit.velocity * slice;
        // This is the neighbour on the side of the middle where the unit now is. Before the middle
        // that is the cell it came from, so the test below stops it only if the offset points the
        // way it moves.
        const MazeCell target = unit.cell + signOf(offset);
        bool decides = false;
        if (!gridTable.contains(target)) {
            offset = {};
            unit.velocity = {};
            decides = true;
        } else {
            const CellCode code = gridTable.at(target);
            const bool mayPassDoor = unit.isGhost() && unit.state == UnitState::Leaving;
            // The outermost cells count as closed even if the map has floor there.
            const bool isOpen = gridTable.isInner(target) && !isWall(code) && (code != CellCode::Door || mayPassDoor);
            for (int axis = 0; axis < 2; ++axis) {
                const double velocity = along(unit.velocity, axis);
                const double moved = along(offset, axis);
                if (velocity != 0 && (moved == 0 || sign(moved) == sign(velocity)) && !isOpen) {
                    along(offset, axis) = 0;
                    along(unit.velocity, axis) = 0;
                    decides = true;
                }
            }
        }
        unit.offset = offset;
        if (!unit.isGhost() && unit.velocity == Vec2{}) {
            // With no current direction, the next swipe moves him at once instead of being stored.
            player_cur.reset();
            decides = true;
        }
        // Passing the middle changes the sign of the offset: from -3 to 5 calls for a decision,
        // from 0 to 5 doesn't. This must come before the offset is carried into the next cell,
        // which changes the sign as well.
        for (int axis = 0; axis < 2; ++axis) {
            Vec2 was = before;
            if (sign(along(was, axis)) != 0 && sign(along(unit.offset, axis)) != sign(along(was, axis)))
                decides = true;
        }
        // Into the next cell, measured from its middle.
        while (unit.offset.x > tileHalf)
            ++unit.cell.column, unit.offset.x -= tileSizePx;
        // With tiles of 40 pixels, an offset of -22 becomes 18 in the column to the left.
        while (unit.offset.x < -tileHalf)
            --unit.cell.column, unit.offset.x += tileSizePx;
        while (unit.offset.y > tileHalf)
            ++unit.cell.row, unit.offset.y -= tileSizePx;
        while (unit.offset.y < -tileHalf)
            --unit.cell.row, unit.offset.y += tileSizePx;
        unit.cell = {std::clamp(unit.cell.column, 0, gridTable.columns() - 1),
                     std::clamp(unit.cell.row, 0, gridTable.rows() - 1)};

        if (!decides)
            continue;
        if (!unit.isGhost()) {
            if (!heroDecides(index, movedWith))
                return false;
        } else {
            ghostDecides(index, movedWith);
        }
    }
    return generation == boardGeneration;
}

bool TobrikManGameController::heroDecides(int index, Vec2 movedWith) {
    // Eating comes before meeting, so a can in this cell has already frightened a ghost beside him
    // when the collision is settled.
    const CellCode code = gridTable.at(lstUnits[index].cell);
    if (code == CellCode::Dot) {
        const int generation = boardGeneration;
        eatDot(lstUnits[index]);
        if (generation != boardGeneration)
            return false;
    } else if (code == CellCode::Energiser) {
        eatEnergiser(lstUnits[index]);
    }
    if (player_mov && player_mov != player_cur)
        MiniTobrikMan_PlayerMove(*player_mov);

    const MiniTobrikMan_Unit& hero = lstUnits[index];
    // Measured along the way he came, even if he has just turned.
    const MazeCell ahead = hero.cell + signOf(movedWith);
    for (int ghost = 0; ghost < std::ssize(lstUnits); ++ghost) {
        const MiniTobrikMan_Unit& other = lstUnits[ghost];
        if (other.isGhost() && (other.cell == hero.cell || other.cell == ahead)) {
            MiniTobrikMan_PlayerCollision(index, ghost);
            break;
        }
    }
    return true;
}

void TobrikManGameController::eatDot(MiniTobrikMan_Unit& hero) {
    // Cleared before the row is drawn again, or the dot would stay in its picture.
    gridTable.set(hero.cell, CellCode::Floor);
    ++mapDotsFound;
    scoreFor(scoreBaseDot, scoreMultiDot);
    PlaySound(DotSound);
    MiniTobrikMan_BoardRender(hero.cell.row);
    particle_create(Burst::MazeDisc, centreOf(hero.cell) + hero.offset, depth - InFront, board_scale);
    if (mapDotsFound < mapDotsCount)
        return;
    // The bonus is paid at the rate of the map just cleared, before the number goes up. The next
    // board is set up last, since the hero passed in must not be used after that.
    scoreFor(scoreBaseMap, scoreMultiMap);
    ++localMapProgress;
    PlaySound(MapClearedSound);
    audio().stop(EnergiserMusic);
    startBassLoop();
    MiniTobrikMan_BoardSetup();
}

void TobrikManGameController::eatEnergiser(MiniTobrikMan_Unit& hero) {
    gridTable.set(hero.cell, CellCode::Floor);
    scoreFor(scoreBaseEnergy, scoreMultiEnergy);
    ChooseSound(EnergiserSound);
    for (MiniTobrikMan_Unit& ghost : lstUnits) {
        // Ghosts on a spawn cell or in a door are spared. For the others the time starts afresh
        // and doesn't add up. The music changes only if some ghost takes fright, and isPlaying
        // keeps the next ghost from starting it over.
        const CellCode under = gridTable.at(ghost.cell);
        if (!ghost.isGhost() || under == CellCode::Spawn || under == CellCode::Door)
            continue;
        ghost.state = UnitState::Frightened;
        ghost.timer = energyzerTimer;
        audio().stop(BassLoop);
        if (!audio().isPlaying(EnergiserMusic))
            PlayMusic(EnergiserMusic, true);
    }
    MiniTobrikMan_BoardRender(hero.cell.row);
    particle_create(Burst::Flare, centreOf(hero.cell) + hero.offset, depth - InFront);
}

void TobrikManGameController::scoreFor(double base, double multiplier) {
    // With a base of 10 and a multiplier of 2, a dot on map 3 brings 14.
    addScore(roundToInt(base + (localMapProgress - 1) * multiplier));
}

void TobrikManGameController::ghostDecides(int index, Vec2 movedWith) {
    MiniTobrikMan_Unit& ghost = lstUnits[index];
    std::array<Direction, 4> paths = Paths;
    // Shuffled, so that the first open way found is a random one.
    for (int last = 3; last > 0; --last)
        std::swap(paths[last], paths[randomInt(0, last)]);

    // The way back is left out of the search and taken only in a dead end.
    const MazeCell back = {-sign(movedWith.x), -sign(movedWith.y)};
    const auto isOpen = [&](MazeCell step) {
        const MazeCell next = ghost.cell + step;
        if (step == back || !gridTable.contains(next))
            return false;
        const CellCode code = gridTable.at(next);
        return !isWall(code) && (code != CellCode::Door || ghost.state == UnitState::Leaving);
    };

    std::optional<MazeCell> chosen;
    if (player_id) {
        // A frightened ghost leans away from the hero, on the axes that its look keeps: across, up and down, or both.
        const MiniTobrikMan_Unit& hero = lstUnits[*player_id];
        MazeCell flight;
        if (ghost.state == UnitState::Frightened) {
            // With the hero at column 3, row 5 and the ghost at column 7, row 2, this gives 1 and
            // -1, to the right and up. Look 0 keeps the first, look 1 the second, and look 2 both.
            flight = {-sign(hero.cell.column - ghost.cell.column), -sign(hero.cell.row - ghost.cell.row)};
            if (ghost.look == 0)
                flight.row = 0;
            else if (ghost.look == 1)
                flight.column = 0;
        }
        for (const Direction direction : paths) {
            MazeCell step = stepOf(direction);
            // Left and right both become the way that leads off from the hero, and so do up and
            // down below.
            if (step.column != 0 && flight.column != 0)
                step.column = flight.column;
            if (step.row != 0 && flight.row != 0)
                step.row = flight.row;
            if (isOpen(step)) {
                chosen = step;
                break;
            }
        }
    }
    if (!chosen)
        for (const Direction direction : paths)
            if (isOpen(stepOf(direction))) {
                // Reached when there is no hero or every way off from him is shut; now a way
                // towards him will do as well.
                chosen = stepOf(direction);
                break;
            }
    const MazeCell step = chosen.value_or(back);

    // From here on doors are closed to it, so it can't wander back into the house.
    if (ghost.state == UnitState::Leaving && gridTable.at(ghost.cell) == CellCode::Door) {
        ghost.state = UnitState::Roaming;
        ghost.timer = LeftDoorTime;
    }
    const double speed = std::min(tileSizePx * frameRate(), ghost_spd);
    ghost.offset = {};
    ghost.velocity = Vec2(step.column, step.row) * speed;

    if (ghost.state == UnitState::Roaming && player_id) {
        const MazeCell heroCell = lstUnits[*player_id].cell;
        // Units decide only at certain points, so two running at each other could change places
        // without sharing a cell; the cell ahead counts for that reason. A frightened ghost
        // doesn't ask here, but is eaten when the hero's own decision finds it.
        if (heroCell == ghost.cell || heroCell == ghost.cell + step)
            MiniTobrikMan_PlayerCollision(*player_id, index);
    }
}

// A frightened ghost is eaten; in any other state it catches the hero. Either way the board
// freezes, and runTimer goes on from there, to Playing after EatenTime or to Lost after
// CaughtTime.
void TobrikManGameController::MiniTobrikMan_PlayerCollision(int hero, int ghost) {
    MiniTobrikMan_Unit& met = lstUnits[ghost];
    LogDebug("MiniTobrikMan_PlayerCollision - the hero meets ghost {} in state {}", ghost, static_cast<int>(met.state));
    if (met.state == UnitState::Frightened) {
        localState = TobrikManState::Frozen;
        ChooseSound(GhostEatenSound);
        met.state = UnitState::Eaten;
        met.timer = EatenTime;
        scoreFor(scoreBaseGhost, scoreMultiGhost);
        return;
    }
    // In debug mode the hero can't be caught, though he still eats ghosts.
    if (isDebugMode)
        return;
    localState = TobrikManState::Frozen;
    audio().stop(BassLoop);
    PlaySound(CaughtJingle);
    MiniTobrikMan_Unit& caught = lstUnits[hero];
    caught.state = UnitState::Caught;
    caught.timer = CaughtTime;
    caught.look = lookOf(Direction::Down);
}

bool TobrikManGameController::anyGhostFrightened() const {
    return std::ranges::any_of(lstUnits,
                               [](const auto& unit) { return unit.isGhost() && unit.state == UnitState::Frightened; });
}

void TobrikManGameController::calmDown(bool evenOnIos) {
    audio().stop(EnergiserMusic);
    PlaySound(CalmingSound);
    startBassLoop(evenOnIos);
}

// Swipes call this again and again, so a loop that is already playing is left alone. On iOS it
// starts only with evenOnIos, which runTimer passes when an eaten ghost was the last one
// frightened.
void TobrikManGameController::startBassLoop(bool evenOnIos) {
    if (!evenOnIos && engine::device() == engine::DeviceKind::IOS)
        return;
    if (!audio().isPlaying(BassLoop))
        PlayMusic(BassLoop, true);
}

void TobrikManGameController::MiniTobrikMan_UnitsRender(Canvas& canvas, const MiniTobrikMan_Unit& unit,
                                                        Vec2 point) const {
    const Vec2 at = {point.x + tileHalf + unit.offset.x, point.y + unit.offset.y};
    Vec2 scale = board_scale * UnitScale;
    const double timer = unit.timer;
    // Holds scale by reference, so a change made to it below still counts for the pictures drawn
    // afterwards.
    const auto draw = [&](const char* picture, int frame) {
        canvas.draw(picture, at, {.frame = frame, .scale = scale});
    };
    if (unit.isGhost()) {
        const bool isScared = unit.state == UnitState::Frightened || unit.state == UnitState::Eaten;
        if (isScared) {
            // In its last second the fright flashes, every eighth of a second.
            const bool flashes = timer < 1 && static_cast<int>(std::floor(timer * 8)) % 2 != 0;
            const int body = flashes ? 3 * unit.look : FrightenedBodies + unit.look;
            // The eyes change between frames 13 and 14 each second: 5.3 seconds left gives 14.
            // Without the lower limit, a timer below zero would reach 12, the face's frame.
            const int eyes = TremblingEyes + static_cast<int>(std::floor(std::fmod(std::max(timer, 0.0), 2)));
            // Of the 1.5 seconds, the first half second is at full size and the last one shrinks
            // to nothing.
            if (unit.state == UnitState::Eaten)
                scale = scale * std::clamp(timer, 0.0, 1.0);
            draw(GhostPicture, body);
            draw(GhostPicture, eyes);
            if (unit.state == UnitState::Frightened)
                draw(GhostPicture, FrightenedFace);
        } else {
            draw(GhostPicture, 3 * unit.look);
            draw(GhostPicture, 3 * unit.look + (timer < BlinkTime ? 2 : 1));
        }
    } else {
        double angle = 0;
        if (unit.state == UnitState::Caught) {
            // He swells with the fright for half a second, then shrinks away, reeling.
            const double fright = std::clamp((CaughtTime - timer) / (CaughtTime - 1), 0.0, 1.0);
            const double shrink = std::clamp(timer, 0.0, 1.0);
            // At 1.25 seconds left he is at his largest, 1.2 times his size; at 0.5 the swelling
            // is over and he is at half.
            scale = scale * (shrink * (1 + 0.2 * std::sin(fright * std::numbers::pi)));
            // The swing grows as he shrinks, and is zero until the last second: with 0.375 seconds
            // left it reaches 20 * 0.625 = 12.5.
            angle = 20 * std::sin((CaughtTime - timer) * 4 * std::numbers::pi) * (1 - shrink);
        }
        // The mouth changes every eighth of a second: 1.2 seconds left gives 9, which is odd, and
        // frame 2; 1.1 gives 8 and frame 1.
        const int chomp = static_cast<int>(std::floor(timer * 8));
        for (const int frame : {0, 3 + unit.look, 1 + (chomp > 0 && chomp % 2 == 1)})
            canvas.draw(HeroPicture, at, {.frame = frame, .scale = scale, .angle = angle});
    }
    if (isDebugMode) {
        canvas.alignCentre();
        draw_text_outline(canvas, at, std::to_string(static_cast<int>(unit.state)), Black, White, 16);
    }
}

} // namespace tobrik
