#pragma once

#include "core/prelude.h"

namespace tobrik {

/// What a cell of the maze holds. The numbers are those that the debug overlay shows.
enum class CellCode { Floor = 0, Start = 1, Spawn = 2, Door = 3, Energiser = 4, Dot = 5, Wall = 6, WallOfPipes = 7 };

/// The cell that a character of the map file stands for, in either case; anything unknown is a wall.
CellCode CellCodeOf(char character);

inline bool isWall(CellCode code) {
    return code == CellCode::Wall || code == CellCode::WallOfPipes;
}

/// A place on the board: a column and a row, counted from the top left.
struct MazeCell {
    int column = 0;
    int row = 0;

    bool operator==(const MazeCell&) const = default;
    MazeCell operator+(const MazeCell& step) const { return {column + step.column, row + step.row}; }
};

/// One maze as the map file gives it: its size, its rows joined into one text, and how many ghosts haunt it.
struct TobrikManMap {
    int columns = 0;
    int rows = 0;
    std::string cells;
    int ghosts = 0;

    /// The character of a cell; a wall past the end of the text.
    CellCode codeAt(MazeCell cell) const;
};

/// The most rows a map may have: the board keeps a picture a row, in this many slots.
inline constexpr int MostMapRows = 100;

/// Reads the maps from the lines of a map file, in order. A header of the wrong form, or of a size that can't be
/// drawn, is logged and its map passed over; so are lines before the first header.
std::vector<TobrikManMap> MiniTobrikMan_ReadMaps(const std::vector<std::string>& lines, int mostColumns);
/// The maps of the file; none if it is missing.
std::vector<TobrikManMap> MiniTobrikMan_MapsImport(const engine::Path& file, int mostColumns);

/// The cells of the map being played. Cells outside it are walls.
class TobrikManBoard {
public:
    TobrikManBoard() = default;
    explicit TobrikManBoard(const TobrikManMap& map);

    int columns() const { return gridCols; }
    int rows() const { return gridRows; }
    bool contains(MazeCell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < gridCols && cell.row < gridRows;
    }
    /// Neither the first nor the last column or row, where no one ever walks.
    bool isInner(MazeCell cell) const {
        return cell.column >= 1 && cell.row >= 1 && cell.column <= gridCols - 2 && cell.row <= gridRows - 2;
    }
    CellCode at(MazeCell cell) const;
    void set(MazeCell cell, CellCode code);
    /// The cells of a kind, column by column.
    std::vector<MazeCell> cellsOf(CellCode code) const;

private:
    int gridCols = 0;
    int gridRows = 0;
    std::vector<CellCode> gridTable; ///< Column by column.
};

} // namespace tobrik
