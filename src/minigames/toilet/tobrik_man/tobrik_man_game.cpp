/*
 * Runs the maze game: it loads parameters, sets up a board, steps the play and draws it. The
 * numbers pass from the ini file through miniData->gameParams into the controller, and each board
 * then derives its geometry, speeds and row pictures from its map, in that order, since each stage
 * uses the one before. localState decides what a step does and whether the board is drawn at all.
 * Rows are painted ahead of time and stacked from top to bottom with the units between them, which
 * gives the maze its depth.
 */
#include "minigames/toilet/tobrik_man/tobrik_man_game.h"

#include "core/colours.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/strings.h"
#include "minigames/minigames.h"
#include "minigames/toilet/tobrik_man/tobrik_man_sounds.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr const char* MapFile = "model\\games\\tobrikman.map";
constexpr const char* Skylines = "spr_TobrikManBg";
constexpr const char* SkylineDecoration = "spr_TobrikManBgDeco";
constexpr const char* Backdrop = "spr_TobrikManBackdrop";

/// The board stands this far below the score.
constexpr double BoardBelowScore = 80;
/// The least room left below the board.
constexpr double BoardBelowBottom = 16;
constexpr double ShadeOpacity = 0.25;
constexpr double SkylineScale = 2;
constexpr Colour ScoreText = rgb(0x404040);

// Frames of the pictures.
constexpr int SecondLayer = 16;
constexpr int InnerCorners = 32;
constexpr int DoorFrame = 2;
constexpr int EnergiserFrame = 0;
constexpr int DotFrame = 1;

} // namespace

// Has to run before the controller is created, because readParams takes its values from the map
// filled here.
void MiniTobrikMan_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"mouseRangeScale", 0.5},
                    {"bgSpeed", 3.4},
                    {"energyzerTimer", 6},
                    {"ghostInitRespawn", 3},
                    {"ghostNextRespawn", 3},
                    {"playerSpdBase", 3},
                    {"playerSpdIncr", 0},
                    {"ghostSpdBase", 3},
                    {"ghostSpdIncr", 0},
                    {"scoreBaseDot", 1},
                    {"scoreBaseEnergy", 1},
                    {"scoreBaseGhost", 1},
                    {"scoreBaseMap", 1},
                    {"scoreMultiDot", 1},
                    {"scoreMultiEnergy", 1},
                    {"scoreMultiGhost", 1},
                    {"scoreMultiMap", 1}});
    // The parameters are numbers, so each pattern is kept as its two colours.
    NameMap<double>& params = miniData->gameParams;
    // Counts accepted patterns only, so the keys have no gaps: of three patterns with a malformed
    // second, the others become pattern_0 and pattern_1 and the count is 2.
    int count = 0;
    for (const std::string& pattern : ini.numbered(section, "pattern_")) {
        const std::vector<std::string> colours = string_split(pattern, '|');
        if (colours.size() != 2) {
            LogDebug("MiniTobrikMan_LoadParams - the pattern '{}' is not two colours, and is passed over", pattern);
            continue;
        }
        // A double holds every 32-bit integer exactly, so the colour survives the trip through the
        // numeric map.
        params[fmt::format("pattern_{}_1", count)] = hex_to_color(colours[0]).bgr;
        params[fmt::format("pattern_{}_2", count)] = hex_to_color(colours[1]).bgr;
        ++count;
    }
    params["pattern_cnt"] = count;
}

void MiniTobrikMan_Pause() {
    StopGame();
}

void TobrikManGameController::onCreate() {
    MiniGameController::onCreate();
    readParams();
    audio().stopAll();

    maps = MiniTobrikMan_MapsImport(dataPath(MapFile), static_cast<int>(1.8 * viewWidth()));
    // The board setup takes the map index modulo the number of maps, so an empty list must not get
    // that far.
    if (maps.empty()) {
        LogDebug("MiniTobrikMan_CreateRoomGC - no map to play");
        localState = TobrikManState::Ended;
        if (!miniData->isPause)
            MiniGame_DataEnd();
        return;
    }

    // Counts from 1; the board setup subtracts one for the map index and for the speed increase.
    localMapProgress = 1;
    MiniTobrikMan_BoardSetup();
    // The setup ends in Ready, which would cost a step before play; the first board skips that.
    localState = TobrikManState::Playing;
    isGameRunning = true;

    // Needs gridSize, which the layout within the board setup has just worked out.
    mouseRange = gridSize * mouseRangeScale;

    engine::Backdrop& backdrop = engine::backdrop();
    backdrop.colour = Black;
    backdrop.sprite = Backdrop;
    backdrop.tiled = true;
    if (backdrop.sprite.width() > 0)
        backdrop.scale = uniform(viewWidth() / backdrop.sprite.width());
    // Comes after the board setup and so replaces the random drift chosen there; later boards keep
    // theirs.
    backdrop.velocity = uniform(background_spd);

    if (scoreLabel) {
        scoreLabel->colBack = White;
        scoreLabel->colFront = ScoreText;
    }
    // Lost takes one off at each step, so this is about a second before the run ends by itself.
    loseTimer = frameRate();
    if (engine::device() != engine::DeviceKind::IOS)
        PlayMusic(MazeMusic, true);
}

void TobrikManGameController::readParams() {
    mouseRangeScale = std::clamp(GameParam("mouseRangeScale"), 0.0, 1.0);
    background_spd = GameParam("bgSpeed");
    energyzerTimer = GameParam("energyzerTimer");
    ghostInitRespawn = GameParam("ghostInitRespawn");
    ghostNextRespawn = GameParam("ghostNextRespawn");
    player_spd_base = GameParam("playerSpdBase");
    player_spd_incr = GameParam("playerSpdIncr");
    ghost_spd_base = GameParam("ghostSpdBase");
    ghost_spd_incr = GameParam("ghostSpdIncr");
    scoreBaseDot = GameParam("scoreBaseDot");
    scoreBaseEnergy = GameParam("scoreBaseEnergy");
    scoreBaseGhost = GameParam("scoreBaseGhost");
    scoreBaseMap = GameParam("scoreBaseMap");
    scoreMultiDot = GameParam("scoreMultiDot");
    scoreMultiEnergy = GameParam("scoreMultiEnergy");
    scoreMultiGhost = GameParam("scoreMultiGhost");
    scoreMultiMap = GameParam("scoreMultiMap");
    // Emptied first, so that reading the parameters again doesn't double the list.
    patterns.clear();
    // Without the hook's parameters there is no count, and that is no pattern.
    const auto count = miniData->gameParams.find("pattern_cnt");
    // The test against end() comes first in the condition, as count may be dereferenced only when
    // the key was found.
    for (int pattern = 0; count != miniData->gameParams.end() && pattern < count->second; ++pattern)
        patterns.emplace_back(Colour{static_cast<std::uint32_t>(GameParam(fmt::format("pattern_{}_1", pattern)))},
                              Colour{static_cast<std::uint32_t>(GameParam(fmt::format("pattern_{}_2", pattern)))});
}

// Builds the board for localMapProgress. The state is Frozen during the work and Ready at the end,
// and the result is always true.
bool TobrikManGameController::MiniTobrikMan_BoardSetup() {
    localState = TobrikManState::Frozen;
    // Rendering fills only the rows that the new map has, so the pictures of a taller board before
    // it must go first.
    sprBoard.fill({});
    ++boardGeneration;

    map_bg.frame = randomInt(0, 1);
    map_bg.decoration = map_bg.frame == 1 && chance(0.5);
    // The fixed pair also keeps randomElement from being asked to pick from an empty list.
    map_col = patterns.empty() ? std::pair{engine::Magenta, engine::Cyan} : randomElement(patterns);
    const double speeds[] = {-background_spd, 0, background_spd};
    // Each axis draws its own speed, so the backdrop may drift straight, diagonally or not at all.
    engine::backdrop().velocity = {speeds[randomInt(0, 2)], speeds[randomInt(0, 2)]};

    // The maps repeat once all are played: with three, boards 1 to 3 use indices 0 to 2 and board
    // 4 uses 0 again, while the speeds go on rising.
    const TobrikManMap& map = maps[(localMapProgress - 1) % maps.size()];
    gridTable = TobrikManBoard(map);
    enemy_count = map.ghosts;
    lstSpawn = gridTable.cellsOf(CellCode::Spawn);
    lstStart = gridTable.cellsOf(CellCode::Start);
    mapDotsCount = static_cast<int>(gridTable.cellsOf(CellCode::Dot).size());
    mapDotsFound = 0;

    layOut();
    const int further = localMapProgress - 1;
    // Speeds are set in tiles and turned into pixels, so the pace across the maze is the same at
    // any tile size. With base 3, increase 0.5 and 40-pixel tiles, the third board gives 40 * (3 +
    // 2 * 0.5) = 160.
    player_spd = tileSizePx * (player_spd_base + further * player_spd_incr);
    ghost_spd = tileSizePx * (ghost_spd_base + further * ghost_spd_incr);
    tileHalf = tileSizePx / 2;
    placeUnits();
    MiniTobrikMan_BoardRender();
    LogDebug("MiniTobrikMan_BoardSetup - loaded map no. {} {{scale: {} tileSize:{}}}", localMapProgress, board_scale.x,
             tileSizePx);
    localState = TobrikManState::Ready;
    return true;
}

// The tiles keep whole pixels: a board is shrunk only by a whole divisor of the picture, or enlarged by a whole
// factor, and never beyond the room that the estimate leaves it.
void TobrikManGameController::layOut() {
    const Vec2 view = viewSize();
    const int columns = gridTable.columns();
    const int rows = gridTable.rows();
    // The tile size that the view allows, at least one pixel. A 1080 by 1920 view with 19 columns
    // and 21 rows gives 51 by width and 83 by height, so 51.
    const double estimate =
        std::max(1.0, std::min(std::round(0.9 * view.x / columns), std::round(view.y / (rows + 2))));
    // The stand-by size avoids a division by zero when the tileset has no picture. A frame covers
    // two tiles in height, hence the doubled estimate below.
    const Vec2 frame = board_tileset.size().x > 0 ? board_tileset.size() : Vec2{40, 80};
    const Vec2 raw = {estimate / frame.x, 2 * estimate / frame.y};
    // Rounds down in both directions. For a frame 40 wide, an estimate of 51 is a scale of 1.275
    // and becomes 1, while 30 is 0.75 and becomes 1/2. The horizontal scale picks the branch for
    // both axes.
    const auto whole = [&](double scale) { return raw.x < 1 ? 1 / std::ceil(1 / scale) : std::floor(scale); };
    board_scale = {whole(raw.x), whole(raw.y)};
    tileSizePx = board_scale.x * frame.x;
    gridTop = (scoreLabel ? scoreLabel->y : 0) + BoardBelowScore;

    // On a squat display, such as a tablet's, a whole scale may run the board off the bottom. Then the tiles take
    // the largest size in whole pixels that fits between the score and the bottom.
    const double room = view.y - gridTop - BoardBelowBottom;
    // Requiring more room than rows keeps the floored size at one pixel or more. With 1000 pixels
    // of room, 21 rows of 60 need 1260, so the tiles shrink to 47.
    if (tileSizePx * rows > room && room > rows) {
        tileSizePx = std::floor(room / rows);
        board_scale = {tileSizePx / frame.x, 2 * tileSizePx / frame.y};
    }

    gridLeft = std::round((view.x - tileSizePx * columns) / 2);
    gridRight = view.x - gridLeft;
    // Serves only to find the height, as the board itself hangs from gridTop. Rounding can cost a
    // pixel: 21 rows of 47 in a view of 1920 put this at 467 and the height at 986, not 987.
    const double centredTop = std::round((view.y - tileSizePx * rows) / 2);
    gridSize = {gridRight - gridLeft, view.y - 2 * centredTop};
    gridBot = gridTop + gridSize.y;
}

Vec2 TobrikManGameController::centreOf(MazeCell cell) const {
    return {gridLeft + (cell.column + 0.5) * tileSizePx, gridTop + (cell.row + 0.5) * tileSizePx};
}

// Repaints one row, or the whole board when none is given. A row out of range is moved to the
// nearest valid one, which takes a board of at least one row, since std::clamp needs ordered
// bounds.
void TobrikManGameController::MiniTobrikMan_BoardRender(std::optional<int> row) {
    if (row) {
        const int only = std::clamp(*row, 0, std::min(gridTable.rows(), MostMapRows) - 1);
        sprBoard[only] = renderRow(only);
        return;
    }
    for (int each = 0; each < gridTable.rows(); ++each)
        sprBoard[each] = renderRow(each);
}

Sprite TobrikManGameController::renderRow(int row) const {
    // Two tiles high plus a pixel, so the upper half reaches over the row above. Tiles of 40 give
    // a height of 81.
    const Vec2 size = {std::round(gridSize.x), std::round(2 * tileSizePx) + 1};
    Sprite picture = engine::paintSprite(Rect::at({}, size), [&](Canvas& canvas) {
        for (int column = 0; column < gridTable.columns(); ++column)
            drawCell(canvas, {column, row}, column * tileSizePx, size.y);
    });
    // With its origin at the lower left, the picture can be placed by the bottom line of its row.
    picture.setOrigin({0, size.y});
    return picture;
}

void TobrikManGameController::drawCell(Canvas& canvas, MazeCell cell, double x, double bottom) const {
    const CellCode code = gridTable.at(cell);
    const Vec2 at = {x, bottom};
    if (!isWall(code)) {
        // Other open cells, such as spawn and start points, leave the picture empty here.
        const std::optional<int> pickup = code == CellCode::Door        ? std::optional(DoorFrame)
                                          : code == CellCode::Energiser ? std::optional(EnergiserFrame)
                                          : code == CellCode::Dot       ? std::optional(DotFrame)
                                                                        : std::nullopt;
        if (pickup)
            canvas.draw(board_pickups, at, {.frame = *pickup, .scale = board_scale});
        return;
    }
    // Outside the board counts as different, even for a wall.
    const auto same = [&](int column, int row) {
        // The codes must match exactly, so a plain wall beside a wall of pipes gets an edge. The
        // bounds are tested before the cell is read.
        const MazeCell other = cell + MazeCell{column, row};
        return gridTable.contains(other) && gridTable.at(other) == code;
    };
    // One bit per matching neighbour: above 1, right 2, below 4, left 8. A wall that goes on to
    // the right and below has mask 6, so it draws frame 6 and, for the second layer, frame 22.
    const int mask = same(0, -1) * 1 + same(1, 0) * 2 + same(0, 1) * 4 + same(-1, 0) * 8;
    if (code == CellCode::WallOfPipes) {
        // The pipes keep their own colours, whatever the maze's.
        canvas.draw(board_tileset2, at, {.frame = mask, .scale = board_scale});
        canvas.draw(board_tileset2, at, {.frame = mask + SecondLayer, .scale = board_scale});
        return;
    }
    canvas.draw(board_tileset, at, {.frame = mask, .scale = board_scale, .tint = map_col.first});
    canvas.draw(board_tileset, at, {.frame = mask + SecondLayer, .scale = board_scale, .tint = map_col.second});
    // The order must follow the inner corner frames, since the index is added to InnerCorners: the
    // lower right corner, index 2, draws frame 34.
    constexpr MazeCell Diagonals[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        const MazeCell step = Diagonals[corner];
        const MazeCell diagonal = cell + step;
        // An inner corner shows where the wall continues along both sides but not across the
        // diagonal. The mask can't tell this, as it knows only the four direct neighbours.
        // Diagonals off the board get none.
        if (gridTable.contains(diagonal) && gridTable.at(diagonal) != CellCode::Wall && same(0, step.row) &&
            same(step.column, 0))
            canvas.draw(board_tileset, at,
                        {.frame = InnerCorners + corner, .scale = board_scale, .tint = map_col.second});
    }
}

void TobrikManGameController::onStep() {
    MiniGameController::onStep();
    switch (localState) {
    case TobrikManState::Ended: break;
    case TobrikManState::Ready:
        LogDebug("MiniTobrikMan_StepGC - GameStarted");
        localState = TobrikManState::Playing;
        break;
    case TobrikManState::Lost:
        --loseTimer;
        if (input().pointerPressed() || loseTimer <= 0) {
            // Ended is set along with the closing call, so later steps do nothing and the run
            // isn't ended twice.
            localState = TobrikManState::Ended;
            if (!miniData->isPause)
                MiniGame_DataEnd();
        }
        break;
    // Covers every state not named above, Frozen as well as Playing.
    default: MiniTobrikMan_PlayerHandle(); MiniTobrikMan_UnitsHandle(engine::frameTime());
    }
    // Stands outside the switch, so a release ends the tracking in whatever state it comes.
    if (input().pointerReleased())
        mouseTracking = false;
}

void TobrikManGameController::onStop() {
    audio().pauseAll();
    MiniTobrikMan_DestroyGC();
}

void TobrikManGameController::MiniTobrikMan_DestroyGC() {
    // A second call finds the state Ended and no units, and so logs nothing.
    if (localState != TobrikManState::Ended || !lstUnits.empty())
        LogDebug("MiniTobrikMan_DestroyGC()");
    localState = TobrikManState::Ended;
    isGameRunning = false;
    lstUnits.clear();
    lstSpawn.clear();
    lstStart.clear();
    sprBoard.fill({});
}

void TobrikManGameController::onDraw(Canvas& canvas) {
    MiniTobrikMan_DrawGC(canvas);
    // Drawn last, so that whatever the base class draws lies over the maze.
    MiniGameController::onDraw(canvas);
}

void TobrikManGameController::MiniTobrikMan_DrawGC(Canvas& canvas) const {
    const Vec2 view = viewSize();
    canvas.alpha = ShadeOpacity;
    canvas.fillGradient({0, 0, view.x, gridBot}, Black, map_col.first);
    canvas.fillGradient({0, gridBot, view.x, view.y}, map_col.second, map_col.first);
    // The opacity stays set on the canvas, so it has to be restored before the skyline and the
    // board.
    canvas.alpha = 1;
    // The roofs stay below the board: where it reaches low, they sink past the bottom of the screen.
    const Sprite skylines = Skylines;
    // With a roof picture 300 high, a board ending at 1200 leaves the bottom at 1920 in a view of
    // that height; one ending at 1500 pushes it to 2100.
    const double skylineBottom = std::max(view.y, gridBot + SkylineScale * skylines.height());
    canvas.draw(skylines, {0, skylineBottom}, {.frame = map_bg.frame, .scale = uniform(SkylineScale)});
    if (map_bg.decoration)
        canvas.draw(SkylineDecoration, {view.x / 2, skylineBottom - 0.15 * view.y});
    // Once the run has ended the row pictures may have been cleared, so only the background is
    // drawn.
    if (localState == TobrikManState::Ended)
        return;

    // Going downwards matters: each picture reaches a tile up and so covers the lower walls' share
    // of the row above, units included.
    for (int row = 0; row < gridTable.rows(); ++row) {
        const double bottom = std::round(gridTop + (row + 1) * tileSizePx);
        canvas.draw(sprBoard[row], {gridLeft, bottom});
        // Walks the list backwards, so that where units overlap in a row the first in the list
        // ends up on top.
        for (auto unit = lstUnits.rbegin(); unit != lstUnits.rend(); ++unit)
            if (unit->cell.row == row)
                MiniTobrikMan_UnitsRender(canvas, *unit, {gridLeft + unit->cell.column * tileSizePx, bottom});
    }
}

} // namespace tobrik
