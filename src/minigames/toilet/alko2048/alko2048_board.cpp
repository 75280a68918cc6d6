/*
 * Keeps the tile board and its rules: slides and merges tiles, finds room for new ones and draws
 * their levels. A slide goes through a list of neighbouring cells, does the first action it finds
 * and starts the list anew until nothing moves. An empty cell holds no value, which is not the
 * same as a tile of level 0.
 */
#include "minigames/toilet/alko2048/alko2048_board.h"

#include "core/values.h"

#include <algorithm>
#include <numeric>

namespace tobrik {

namespace {

/// A cell and its neighbour towards the slide.
struct Step {
    BoardCell from;
    BoardCell to;
};

/// The cells in the order in which a slide looks at them: the nearest to the edge first, columns outermost.
std::vector<Step> scanOrder(Direction direction, int columns, int rows) {
    const Vec2 toward = StepOf(direction);
    const int dx = static_cast<int>(toward.x);
    const int dy = static_cast<int>(toward.y);
    std::vector<Step> order;
    const auto add = [&](int column, int row) { order.push_back({{column, row}, {column + dx, row + dy}}); };
    if (dx != 0) {
        // Begins at 1 because the cells at the edge have no neighbour to slide into. On 4 columns
        // a slide left visits 1, 2, 3 and a slide right 2, 1, 0.
        for (int i = 1; i < columns; ++i)
            for (int row = 0; row < rows; ++row)
                add(dx < 0 ? i : columns - 1 - i, row);
    } else {
        for (int column = 0; column < columns; ++column)
            for (int i = 1; i < rows; ++i)
                add(column, dy < 0 ? i : rows - 1 - i);
    }
    return order;
}

} // namespace

Alko2048Board::Alko2048Board(int columns, int rows)
    : columnCount(std::max(1, columns)), rowCount(std::max(1, rows)),
      levels(static_cast<std::size_t>(columnCount * rowCount)) {}

// Each action moves one tile one cell, or takes one away, and then the walk begins again; so it always ends.
Alko2048Board::Shift Alko2048Board::shift(Direction direction, bool dryRun) {
    Shift result;
    result.merged.assign(levels.size(), false);
    for (int index = 0; index < cellCount(); ++index)
        result.destination.push_back(cellAt(index));

    const std::vector<Step> order = scanOrder(direction, columnCount, rowCount);
    for (bool acted = true; acted;) {
        acted = false;
        for (const auto& [from, to] : order) {
            const std::optional<int> moving = level(from);
            const std::optional<int> there = level(to);
            const int a = indexOf(from);
            const int b = indexOf(to);
            // A tile made by a merge is barred from another in the same slide: 1 1 2 slid left
            // becomes 2 2, not 3, for 4 points.
            const bool merges = there && moving == there && !result.merged[a] && !result.merged[b];
            if (!moving || (there && !merges))
                continue;
            // Leaves before the first change, so a dry run never alters the board.
            if (dryRun) {
                result.changed = true;
                return result;
            }
            if (merges) {
                setLevel(to, *moving + 1);
                result.points += 2 * (*moving + 1);
                result.merged[a] = true;
            } else {
                setLevel(to, moving);
            }
            setLevel(from, std::nullopt);
            // The mark travels with the tile, so a merged one that slides on still can't merge
            // again.
            result.merged[b] = result.merged[a];
            result.merged[a] = false;
            // Sends on every tile that had reached this cell, so both halves of a merge end at the
            // same place.
            std::ranges::replace(result.destination, from, to);
            result.changed = acted = true;
            break;
        }
    }
    return result;
}

bool Alko2048Board::movesLeft() const {
    for (int index = 0; index < cellCount(); ++index) {
        const BoardCell cell = cellAt(index);
        const std::optional<int> here = level(cell);
        if (!here)
            return true;
        // The right and lower neighbours suffice, as the other pairs are met from their other
        // cell.
        for (const BoardCell next : {BoardCell{cell.column + 1, cell.row}, BoardCell{cell.column, cell.row + 1}})
            if (next.column < columnCount && next.row < rowCount && level(next) == here)
                return true;
    }
    return false;
}

int Alko2048Board::highest() const {
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int top, std::optional<int> level) { return std::max(top, level.value_or(0)); });
}

bool Alko2048Board::hasEmptyCell() const {
    return std::ranges::any_of(levels, [](std::optional<int> level) { return !level; });
}

std::optional<BoardCell> Alko2048Board::place(int level, BoardCell start) {
    for (int i = 0; i < columnCount; ++i) {
        // From column 3, row 2 of a 4 by 4 board it tries rows 2, 3, 0, 1 of column 3, then the
        // same rows of column 0.
        const int column = (start.column + i) % columnCount;
        for (int j = 0; j < rowCount; ++j) {
            const BoardCell cell = {column, (start.row + j) % rowCount};
            if (!this->level(cell)) {
                setLevel(cell, level);
                return cell;
            }
        }
    }
    return std::nullopt;
}

NewTile DrawNewTile(int highest, int victoryLevel, double victoryNumber) {
    for (int level = std::min(victoryLevel, highest); level >= 1; --level) {
        const double number = level == victoryLevel ? victoryNumber : std::pow(2, level);
        // With a highest level of 3, below the victory level, the odds are 1 in 29 for level 3, 1
        // in 13 for level 2 and 1 in 5 for level 1.
        const int sides = std::max(1, roundToInt(4 * number - highest));
        if (dice_roll(sides, 1))
            return {level, sides};
    }
    return {};
}

} // namespace tobrik
