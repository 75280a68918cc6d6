#pragma once

#include "minigames/steering.h"

#include <optional>
#include <vector>

namespace tobrik {

/// A place on the board.
struct BoardCell {
    int column = 0;
    int row = 0;

    bool operator==(const BoardCell&) const = default;
};

/// The tile-merging board: a grid of tiles of numbered levels that slide and merge. It knows the rules and nothing of
/// time or the screen.
class Alko2048Board {
public:
    /// What a slide did.
    struct Shift {
        bool changed = false;
        int points = 0;
        /// Per cell, whether its tile was made by a merge.
        std::vector<bool> merged;
        /// Per cell, where the tile that stood there went; itself if it stayed or there was none.
        std::vector<BoardCell> destination;
    };

    /// At least one column and one row.
    Alko2048Board(int columns, int rows);

    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    int cellCount() const { return columnCount * rowCount; }

    std::optional<int> level(BoardCell cell) const { return levels[indexOf(cell)]; }
    void setLevel(BoardCell cell, std::optional<int> level) { levels[indexOf(cell)] = level; }
    /// The cell of an index, column by column.
    BoardCell cellAt(int index) const { return {index / rowCount, index % rowCount}; }
    int indexOf(BoardCell cell) const { return cell.column * rowCount + cell.row; }

    /// Slides every tile that way as far as it goes. Two equal tiles that meet merge into one of the next level, which
    /// scores twice that level and merges no more in this slide. A dry run only tells whether anything would move.
    Shift shift(Direction direction, bool dryRun = false);
    /// Whether some slide would change the board.
    bool movesLeft() const;
    /// The highest level on the board, 0 when it is empty.
    int highest() const;
    bool hasEmptyCell() const;
    /// Puts a tile in the first empty cell from a start, taking the columns and then the rows cyclically.
    std::optional<BoardCell> place(int level, BoardCell start);

private:
    int columnCount;
    int rowCount;
    std::vector<std::optional<int>> levels;
};

/// A new tile's level and the odds it was drawn at, one in `sides`.
struct NewTile {
    int level = 0;
    int sides = 1;
};

/// Draws a new tile's level. Every level from the highest on the board down has a chance, which is smaller the more
/// it bears, and what none takes is a 0; so once the highest is 7 or more, a 1 is certain where nothing higher came.
NewTile DrawNewTile(int highest, int victoryLevel, double victoryNumber);

} // namespace tobrik
