#pragma once

#include "minigames/toilet/ustawka/drive_entities.h"
#include "minigames/toilet/ustawka/drive_tobrik.h"

namespace tobrik {

/// The street's first way of making lines and stepping through them, which the game no longer uses: a grid of letters
/// by line and column, `Rival` ("P"), `Ours` ("L") or `Nobody` ("N"), and a four-line cycle of steps. It keeps its own
/// state, apart from the game's.
struct DriveOlderScheme {
    static constexpr char Rival = 'P';
    static constexpr char Ours = 'L';
    static constexpr char Nobody = 'N';
    static constexpr int Width = 3;

    std::vector<std::array<char, Width>> enemiesMatrix;
    std::vector<std::array<Handle<DriveEntityHumans>, Width>> enemiesIns;
    bool isLeftGen = false;  ///< The last rival stood on the left.
    bool isRightGen = false; ///< On the right.
    int enemyLineCounter = -1;
    int playerPositionIndex = 0;
    double attackSpeed = 40;
    bool isMovingLeft = false;
    bool isMovingRight = false;
    bool isPlayerMoving = false;

    /// The row, made of nobodies if it wasn't there; null for a row below 0.
    std::array<char, Width>* row(int index);
};

/// Fills a row for a line of two, the rival on the side of the last one, or by a coin toss.
void Drive_RandomTwoEnemies(DriveOlderScheme& scheme, int row, int randomMax);
/// Fills a row for a line of three by draws below `randomMax`.
void Drive_RandomThreeEnemies(DriveOlderScheme& scheme, int row, int randomMax);
/// Makes the fans of a row, at the screen's bottom quarters when the street begins, or else at its top.
void Drive_CreateEnemiesLine(DriveOlderScheme& scheme, int row, int count, bool isBegin);
/// Sends the hero one step through the cycle.
void Drive_Movement(DriveOlderScheme& scheme, DriveTobrik& hero, bool isLeftDirection);
/// Takes away what has scrolled a whole picture's height below the screen.
void MiniDrive_RmEntity(DriveEntity& entity);

} // namespace tobrik
