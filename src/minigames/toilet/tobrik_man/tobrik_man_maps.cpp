/*
 * Turns the text of a map file into mazes, and a chosen maze into a board that changes during
 * play. The lines are split at their headers, and the rows of each map are joined into one string,
 * row by row. A board reads that string through codeAt and keeps its cells the other way round,
 * column by column. Eating changes the board alone, so the same map can be laid out again.
 */
#include "minigames/toilet/tobrik_man/tobrik_man_maps.h"

#include "core/log.h"
#include "core/strings.h"
#include "engine/ini.h"

#include <cctype>
#include <cmath>

namespace tobrik {

namespace {

/// More would crowd every corridor, and slow the game to a crawl.
constexpr int MostGhosts = 100;

/// A whole number of the header, or nothing.
std::optional<int> wholeNumber(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size())
        return std::nullopt;
    const std::optional<double> number = engine::parseNumber(parts[index]);
    // Comparing with the floor rules out fractions and NaN, and the limit keeps the cast to int
    // defined: 12 passes, while 12.5 and 2000000 give nothing.
    if (!number || *number != std::floor(*number) || std::abs(*number) > 1e6)
        return std::nullopt;
    return static_cast<int>(*number);
}

/// The map that a header starts, if its size and ghosts make sense.
std::optional<TobrikManMap> mapOf(const std::string& header, int mostColumns) {
    // The first word isn't looked at: "set 19 21 4" asks for 19 columns, 21 rows and 4 ghosts.
    const std::vector<std::string> parts = string_split(header, ' ');
    const std::optional<int> columns = wholeNumber(parts, 1);
    const std::optional<int> rows = wholeNumber(parts, 2);
    const std::optional<int> ghosts = wholeNumber(parts, 3);
    // The test for missing numbers has to come first, since the later ones dereference them.
    std::string_view fault;
    if (!columns || !rows || !ghosts)
        fault = "is not three whole numbers";
    else if (*columns < 1 || *rows < 1)
        fault = "gives no size";
    else if (*rows > MostMapRows)
        fault = "has more rows than the board holds";
    else if (*columns > mostColumns)
        fault = "is too wide to draw";
    else if (*ghosts < 0 || *ghosts > MostGhosts)
        fault = "has a number of ghosts that no maze holds";
    if (!fault.empty()) {
        LogDebug("MiniTobrikMan_MapsImport - the header '{}' {}, and its map is passed over", header, fault);
        return std::nullopt;
    }
    return TobrikManMap{*columns, *rows, "", *ghosts};
}

} // namespace

CellCode CellCodeOf(char character) {
    switch (std::toupper(static_cast<unsigned char>(character))) {
    case '.': return CellCode::Floor;
    case 'P': return CellCode::Start;
    case 'X': return CellCode::Spawn;
    case 'V': return CellCode::Door;
    case '=': return CellCode::Energiser;
    case '-': return CellCode::Dot;
    case 'M': return CellCode::WallOfPipes;
    default: return CellCode::Wall;
    }
}

CellCode TobrikManMap::codeAt(MazeCell cell) const {
    // With 5 columns, column 2 of row 3 is character 17. The column must be below the map's width,
    // or the sum runs on into the next row.
    const std::size_t position = static_cast<std::size_t>(cell.row) * columns + cell.column;
    return position < cells.size() ? CellCodeOf(cells[position]) : CellCode::Wall;
}

std::vector<TobrikManMap> MiniTobrikMan_ReadMaps(const std::vector<std::string>& lines, int mostColumns) {
    std::vector<TobrikManMap> maps;
    std::optional<TobrikManMap> building;
    for (const std::string& line : lines) {
        // The word may stand anywhere in the line, so no row of a maze may contain it.
        if (line.find("set") != std::string::npos) {
            if (building)
                maps.push_back(std::move(*building));
            // A refused header leaves nothing being built, so the rows under it are dropped until
            // the next header.
            building = mapOf(line, mostColumns);
        } else if (building) {
            // A short row gives what it has, and the rows after it move up.
            building->cells += line.substr(0, building->columns);
        }
    }
    if (building)
        maps.push_back(std::move(*building));
    return maps;
}

std::vector<TobrikManMap> MiniTobrikMan_MapsImport(const engine::Path& file, int mostColumns) {
    if (!engine::fileExists(file)) {
        LogDebug("MiniTobrikMan_MapsImport - there is no map file {}", file.name);
        return {};
    }
    // A file that can't be read counts as one without lines and ends in the message below.
    auto maps = MiniTobrikMan_ReadMaps(engine::readLines(file).value_or(std::vector<std::string>{}), mostColumns);
    if (maps.empty())
        LogDebug("MiniTobrikMan_MapsImport - the map file {} holds no map", file.name);
    return maps;
}

TobrikManBoard::TobrikManBoard(const TobrikManMap& map) : gridCols(map.columns), gridRows(map.rows) {
    gridTable.reserve(static_cast<std::size_t>(gridCols) * gridRows);
    // The order of the loops must match the index in at and set: with 3 rows, column 2 of row 1 is
    // entry 7.
    for (int column = 0; column < gridCols; ++column)
        for (int row = 0; row < gridRows; ++row)
            gridTable.push_back(map.codeAt({column, row}));
}

CellCode TobrikManBoard::at(MazeCell cell) const {
    return contains(cell) ? gridTable[cell.column * gridRows + cell.row] : CellCode::Wall;
}

void TobrikManBoard::set(MazeCell cell, CellCode code) {
    if (contains(cell))
        gridTable[cell.column * gridRows + cell.row] = code;
}

std::vector<MazeCell> TobrikManBoard::cellsOf(CellCode code) const {
    std::vector<MazeCell> found;
    for (int column = 0; column < gridCols; ++column)
        for (int row = 0; row < gridRows; ++row)
            if (at({column, row}) == code)
                found.push_back({column, row});
    return found;
}

} // namespace tobrik
