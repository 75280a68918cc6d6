/*
 * Lays out lines of two or three fans as letters in a grid, turns the letters into fans and steps
 * the hero from line to line. A row is first filled by one of the two random functions, then
 * Drive_CreateEnemiesLine reads it and keeps the handles that Drive_Movement aims at. The side of
 * the last rival carries over between fills, so their order shapes the street.
 */
#include "minigames/toilet/ustawka/older_lines.h"

#include "core/log.h"

namespace tobrik {

namespace {

constexpr double BesideFan = 25;
constexpr double DecorationBelow = 20;
constexpr double DecorationWidth = 0.4;

/// Whether a draw below `randomMax` comes to at most that share of it.
bool draw(int randomMax, double share) {
    return randomReal(0, randomMax) <= randomMax * share;
}

void setSide(DriveOlderScheme& scheme, bool left) {
    scheme.isLeftGen = left;
    scheme.isRightGen = !left;
}

} // namespace

// Both grids grow together, so an index valid in one is valid in the other. Asking for row 5 of an
// empty scheme makes six rows. The pointer may dangle once a later call grows the grid.
std::array<char, DriveOlderScheme::Width>* DriveOlderScheme::row(int index) {
    if (index < 0) {
        LogDebug("DriveOlderScheme: there is no row {}", index);
        return nullptr;
    }
    if (index >= std::ssize(enemiesMatrix)) {
        enemiesMatrix.resize(index + 1, {Nobody, Nobody, Nobody});
        enemiesIns.resize(index + 1);
    }
    return &enemiesMatrix[index];
}

void Drive_RandomTwoEnemies(DriveOlderScheme& scheme, int rowIndex, int /*randomMax*/) {
    auto* cells = scheme.row(rowIndex);
    if (!cells)
        return;
    bool left = scheme.isLeftGen;
    // Neither flag is set only until a side is first chosen, as setSide() always leaves exactly
    // one true.
    if (!scheme.isLeftGen && !scheme.isRightGen)
        left = chance(0.5);
    *cells = left ? std::array{DriveOlderScheme::Rival, DriveOlderScheme::Ours, DriveOlderScheme::Nobody}
                  : std::array{DriveOlderScheme::Ours, DriveOlderScheme::Rival, DriveOlderScheme::Nobody};
    setSide(scheme, left);
}

void Drive_RandomThreeEnemies(DriveOlderScheme& scheme, int rowIndex, int randomMax) {
    auto* cells = scheme.row(rowIndex);
    if (!cells)
        return;
    if (randomMax <= 0) {
        LogDebug("Drive_RandomThreeEnemies: a draw below {} can't be made, so below 1", randomMax);
        randomMax = 1;
    }
    auto& [leftCell, middle, rightCell] = *cells;
    middle = draw(randomMax, 0.5) ? DriveOlderScheme::Rival : DriveOlderScheme::Ours;
    // A rival in the middle brings a second on one side, which becomes the remembered side. With
    // our own fan in the middle, the remembered side gets the only rival and stays remembered.
    if (middle == DriveOlderScheme::Rival) {
        const bool right = draw(randomMax, 0.5);
        leftCell = right ? DriveOlderScheme::Ours : DriveOlderScheme::Rival;
        rightCell = right ? DriveOlderScheme::Rival : DriveOlderScheme::Ours;
        setSide(scheme, !right);
    } else if (scheme.isLeftGen) {
        leftCell = DriveOlderScheme::Rival;
        rightCell = DriveOlderScheme::Ours;
    } else if (scheme.isRightGen) {
        leftCell = DriveOlderScheme::Ours;
        rightCell = DriveOlderScheme::Rival;
    }
}

void Drive_CreateEnemiesLine(DriveOlderScheme& scheme, int rowIndex, int count, bool isBegin) {
    auto* cells = scheme.row(rowIndex);
    if (!cells)
        return;
    const double w = viewWidth();
    // The count picks only the spacing, so it must match the way the row was filled: the letters
    // alone decide where fans stand.
    const std::array<double, DriveOlderScheme::Width> columns =
        count == 2 ? std::array{w / 3 + 30, 3 * w / 4 - 30, w} : std::array{w / 6 - 30, w / 2, 5 * w / 6 + 30};
    // At the beginning row 0 stands at three quarters of the height, row 1 at half and row 3 at
    // the top edge.
    const double y = isBegin ? viewHeight() - viewHeight() * (rowIndex + 1) / 4 : 0;
    for (int column = 0; column < DriveOlderScheme::Width; ++column) {
        const Vec2 place = {columns[column], y};
        Handle<DriveEntityHumans> fan;
        if ((*cells)[column] == DriveOlderScheme::Ours) {
            fan = draw(10, 0.5) ? Handle<DriveEntityHumans>(create<DriveLegionista>(place))
                                : Handle<DriveEntityHumans>(create<DriveLegionista1>(place));
        } else if ((*cells)[column] == DriveOlderScheme::Rival) {
            // One roll, split into thirds, picks both the look and its decoration.
            const double roll = randomReal(0, 30);
            const bool middle = column == 1;
            if (roll <= 10) {
                fan = create<DrivePolonista>(place);
                if (!middle)
                    create<DriveBush>(place + Vec2(0, DecorationBelow)).scale.x = DecorationWidth;
            } else if (roll <= 20) {
                fan = create<DrivePolonista1>(place);
                if (!middle)
                    create<DriveTrashCan>(place + Vec2(0, DecorationBelow));
            } else {
                fan = create<DrivePolonista2>(place);
            }
        }
        // Stored even when empty, so a cell without a fan drops the handle it held before.
        scheme.enemiesIns[rowIndex][column] = fan;
    }
}

void Drive_Movement(DriveOlderScheme& scheme, DriveTobrik& hero, bool isLeftDirection) {
    int& column = scheme.playerPositionIndex;
    const int phase = scheme.enemyLineCounter;
    if (phase < 0) {
        column = isLeftDirection ? 0 : 1;
    } else if (isLeftDirection) {
        if (phase == 1 || phase == 3)
            --column;
    } else if (phase == 0 || phase == 2) {
        ++column;
    } else if (column == 2) {
        column = 3;
    }
    scheme.enemyLineCounter = (phase + 1) % 4;
    scheme.isMovingLeft = isLeftDirection;
    scheme.isMovingRight = !isLeftDirection;

    const int line = scheme.enemyLineCounter;
    if (column >= 0 && column < DriveOlderScheme::Width && line < std::ssize(scheme.enemiesIns)) {
        if (const auto& fan = scheme.enemiesIns[line][column]) {
            const Vec2 to = fan->position() + Vec2(scheme.isMovingLeft ? -BesideFan : BesideFan, 0);
            const Vec2 way = to - hero.position();
            hero.velocity = way.length() > 0 ? way * (scheme.attackSpeed / way.length()) : Vec2{};
            scheme.isPlayerMoving = true;
        }
    } else if (column == 3) {
        hero.velocity = polar(scheme.attackSpeed, 45);
        scheme.isPlayerMoving = true;
    } else if (column == -1) {
        hero.velocity = polar(scheme.attackSpeed, 135);
        scheme.isPlayerMoving = true;
    }
}

void MiniDrive_RmEntity(DriveEntity& entity) {
    if (entity.y - viewHeight() > entity.sprite().height())
        entity.destroy();
}

} // namespace tobrik
