/*
 * Runs the tile-merging game on top of Alko2048Board, from its parameters to its drawing. A swipe
 * in the Playing state makes TileShift change the board at once and record each tile's way. The
 * Sliding state then moves the tiles there, a new tile is placed, and the Appearing state fades in
 * new and merged tiles before play goes on. The tables of moving tiles share the board's cell
 * index and need one entry per cell. A win, or a loss by time or for want of a move, waits for a
 * press before the run is settled.
 */
#include "minigames/toilet/alko2048/alko2048_game.h"

#include "core/colours.h"
#include "core/draw_text.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/values.h"
#include "minigames/minigames.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view MergeSound = "snd_BottlesMerge";
constexpr std::string_view VictorySound = "snd_Alko2048Victory";

constexpr int LargestBoard = 8;
/// So that every level's number fits an int.
constexpr int MostLevels = 30;

/// The least room beside the board: across, for the frame; down, for the message and the time bar.
constexpr Vec2 BoardMargin = {40, 320};
constexpr double BackingMargin = 10;
constexpr double OutlineMargin = 24;
constexpr double TimerMarginTop = 96;
constexpr int NumberSize = 40;
// Tiles that are still appearing get smaller numbers than the others; numbers show in help mode
// only.
constexpr int AppearingNumberSize = 24;
constexpr int MessageSize = 56;
constexpr int ScoreSize = 96;
constexpr int HelpFrame = 1;

struct ColourParam {
    const char* key;
    const char* fallback;
};

constexpr ColourParam Colours[] = {{"labelFront", "#FFFFFF"},
                                   {"labelBack", "#000000"},
                                   {"messageFront", "#FFFFFF"},
                                   {"messageBack", "#000000"},
                                   {"timerColFill", "#FF54FF"}};

Colour colourParam(std::string_view key) {
    return {static_cast<std::uint32_t>(GameParam(key))};
}

/// A parameter kept within its bounds, with a word in the log when it was not.
double boundedParam(std::string_view key, double low, double high) {
    const double value = GameParam(key);
    if (value >= low && value <= high)
        return value;
    LogDebug("MiniAlko2048_CreateRoomGC - {} {} is out of {} to {}", key, value, low, high);
    // std::clamp needs low to be no higher than high, so callers must see to that when they
    // compute a bound. A tilePadding of 60 comes back as 40.
    return std::clamp(value, low, high);
}

/// Moves a value towards a target, without passing it.
double approach(double value, double target, double change) {
    // The change has to carry the sign of the way to go: 90 towards 100 by 15 stops at 100, and
    // 100 towards 40 by -25 gives 75.
    return value < target ? std::min(value + change, target) : std::max(value + change, target);
}

} // namespace

void MiniAlko2048_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"gridRows", 4},
                    {"gridCols", 4},
                    {"tileRange", 17},
                    {"tilePadding", 10},
                    {"mouseRangeScale", 0.5},
                    {"timePerMove", 10},
                    {"timeTileShift", 1},
                    {"timeTileMerge", 1},
                    {"victoryReward", 10000},
                    {"timeHelpThreshold", 0.5},
                    {"initialTilesCountMin", 2},
                    {"initialTilesCountMax", 2},
                    {"tileMergeScaleMax", 1.2},
                    {"tileMergeScaleMin", 0.5}});
    NameMap<double>& params = miniData->gameParams;
    for (const auto& [key, fallback] : Colours)
        params[key] = hex_to_color(ini.text(section, key, fallback)).bgr;
    // Read after ReadGameParams, which loads the tileRange that sets how many colours there are;
    // 17 gives tileCol_0 to tileCol_17.
    const int levels = static_cast<int>(std::clamp(params["tileRange"], 1.0, double{MostLevels}));
    for (int level = 0; level <= levels; ++level) {
        const std::string key = fmt::format("tileCol_{}", level);
        params[key] = hex_to_color(ini.text(section, key, "#FFFFFF")).bgr;
    }
}

void MiniAlko2048_Pause() {
    StopGame();
}

void Alko2048GameController::onCreate() {
    MiniGameController::onCreate();
    readParams();
    helpBtn = exists<BtnMiniEnd>();

    // TileNewRandom places tiles only in the Sliding state, so the game is put in it until the
    // starting tiles are laid.
    localState = Alko2048State::Sliding;
    audio().stopAll();
    layOut();
    buildTileInfo();

    // Sized before the tiles are laid, because TileNewRandom marks its cell in it. The marks left
    // here are overwritten by the first TileShift.
    gridMerge.assign(gridTable.cellCount(), false);
    // Sorted here, so that settings with the least and the most swapped still give a proper range.
    const int tiles = randomInt(std::min(initialTilesCountMin, initialTilesCountMax),
                                std::max(initialTilesCountMin, initialTilesCountMax));
    for (int tile = 0; tile < tiles; ++tile)
        TileNewRandom(0);

    localState = Alko2048State::Playing;
    timeLeft = timePerMove;
    // Play begins with a full slide time in hand. AnimStepGC puts it back before returning to
    // Playing, so TileShift needn't set it.
    animTimeLeft = timeTileShift;
    setUpDrawing();
    ScoreLabel();
    isGameRunning = true;
}

void Alko2048GameController::readParams() {
    // Each level needs a frame of its own beside the plain tile and the top one; without the picture there is still
    // a level to play.
    tileRange = roundToInt(boundedParam("tileRange", 1, std::max(1, std::min(MostLevels, tileIndex.frameCount() - 2))));
    // The board is made before the starting tile counts are read, since its cell count is their
    // upper bound.
    gridTable = Alko2048Board(roundToInt(boundedParam("gridCols", 1, LargestBoard)),
                              roundToInt(boundedParam("gridRows", 1, LargestBoard)));
    tilePad = boundedParam("tilePadding", 0, 40);
    mouseRangeScale = boundedParam("mouseRangeScale", 0, 1);
    victoryReward = roundToInt(GameParam("victoryReward"));
    timeTileShift = boundedParam("timeTileShift", 0, 10);
    timeTileMerge = boundedParam("timeTileMerge", 0, 10);
    animMergePart = timeTileMerge / 3;
    initialTilesCountMin = roundToInt(boundedParam("initialTilesCountMin", 0, gridTable.cellCount()));
    initialTilesCountMax = roundToInt(boundedParam("initialTilesCountMax", 0, gridTable.cellCount()));
    // Neither scale goes below 1, so a tileMergeScaleMin of 0.5 counts as 1 and a tile starts at
    // its resting size.
    tileMergeScaleMin = std::max(1.0, GameParam("tileMergeScaleMin"));
    tileMergeScaleMax = std::max(1.0, GameParam("tileMergeScaleMax"));
    // Counted in steps, one off for each onStep spent in Playing, and at least 1, as DrawTimer
    // divides by it. The animation times above are run down by engine::frameTime() instead.
    timePerMove = std::max(1, roundToInt(seconds(GameParam("timePerMove"))));
    timeHelpThreshold = std::max(0, roundToInt(seconds(GameParam("timeHelpThreshold"))));

    timerColFill = colourParam("timerColFill");
    labelFront = colourParam("labelFront");
    labelBack = colourParam("labelBack");
    messageFront = colourParam("messageFront");
    messageBack = colourParam("messageBack");
}

// On a display taller than the room the board keeps its size, or it would no longer fit across; and a board of many
// tiles has smaller ones.
void Alko2048GameController::layOut() {
    const Vec2 view = viewSize();
    // The margins above and below hold the buttons, the timer and the score, which shrink with a squat display's height.
    const Vec2 margin = {BoardMargin.x, BoardMargin.y * std::min(1.0, 0.5 + 0.5 * view.y / RoomSize.y)};
    // Adding one gap gives every tile a gap of its own, so a plain division works. A view 720
    // across with margins of 40, gaps of 10 and 4 columns leaves 650 / 4 - 10 = 152.5 for a tile,
    // and 4 * 152.5 + 3 * 10 fills the 640 between the margins.
    const Vec2 room = view - margin * 2 + Vec2(tilePad, tilePad);
    const double fitsAcross = (room.x / gridTable.columns() - tilePad) / tileIndex.width();
    const double fitsDown = (room.y / gridTable.rows() - tilePad) / tileIndex.height();
    tileScale = std::min({view.y / RoomSize.y, view.x / RoomSize.x, fitsAcross, fitsDown});
    tileSize = tileIndex.width() * tileScale;
    tileOffset = tileIndex.origin() * tileScale;

    const double step = tileSize + tilePad;
    gridLeft = std::round((view.x - step * gridTable.columns() + tilePad) / 2);
    gridTop = std::round((view.y - step * gridTable.rows() + tilePad) / 2);
    // Taken from the opposite edge, so the grid stays centred after the rounding.
    gridRight = view.x - gridLeft;
    gridBot = view.y - gridTop;
    gridSize = {gridRight - gridLeft, gridBot - gridTop};
    // With a scale of 0.5 a swipe must be longer than half the board to count.
    mouseRange = gridSize * mouseRangeScale;

    timerDrawMargin = gridLeft;
    timerMaxWidth = view.x - 2 * timerDrawMargin;
    timerHeight = Sprite("spr_Alko2048Timer").height();
    if (const BtnMiniEnd* endButton = first<BtnMiniEnd>()) {
        // The help button mirrors the end button across the middle of the screen. helpSize is used
        // as a radius, so a button of 80 by 80 answers within 80 of helpPos.
        helpPos = {view.x - endButton->x, endButton->y};
        helpSize = (endButton->width() + endButton->height()) / 2;
    }
}

// The index in tileInfo is the level. Below the top, level n shows 2 to the power n, so level 3
// reads 8 and uses frame 5 and tileCol_4; the top level shows the victory reward, with frame 1 and
// tileCol_0.
void Alko2048GameController::buildTileInfo() {
    tileInfo.clear();
    for (int level = 0; level < tileRange; ++level)
        tileInfo.push_back({level + 2, std::to_string(1 << level), colourParam(fmt::format("tileCol_{}", level + 1))});
    tileInfo.push_back({1, std::to_string(victoryReward), colourParam("tileCol_0")});
}

// Runs after the layout and the starting tiles, because it takes the grid's size from the one and
// the tiles from the other.
void Alko2048GameController::setUpDrawing() {
    sprBorder = sprite_9slice_create("spr_Alko2048Border");
    if (sprBorder) {
        slice9cfgBoard = sprite_9slice_config(sprBorder, gridSize);
        slice9cfgTimer = sprite_9slice_config(sprBorder, {timerMaxWidth, timerHeight});
    }
    restTiles();
    gridMergeTable = gridShiftTable;

    if (scoreLabel) {
        const double belowTimer = gridBot + TimerMarginTop + 2 * timerHeight;
        scoreLabel->moveTo({viewWidth() / 2, (viewHeight() + belowTimer) / 2});
        scoreLabel->colBack = labelBack;
        scoreLabel->colFront = labelFront;
        scoreLabel->txtHalign = HAlign::Centre;
        scoreLabel->txtValign = VAlign::Middle;
        scoreLabel->fntSize = ScoreSize;
        // With no txtScore the label shows txtDescription, where ScoreLabel() writes the bare
        // number without the word before it.
        scoreLabel->txtScore.reset();
        txtSplashPos = {viewWidth() / 2, gridTop / 2};
        txtVictory = GetText("t_2048#victory");
        txtLose = GetText("t_2048#lose");
    }
}

void Alko2048GameController::restTiles() {
    gridShiftTable.clear();
    for (int index = 0; index < gridTable.cellCount(); ++index) {
        const BoardCell cell = gridTable.cellAt(index);
        const Vec2 rest = restPosition(cell);
        // Pushed in index order, so an entry's place in the table is its cell's index on the
        // board.
        gridShiftTable.push_back(MiniAlko2048_TileAnim::resting(gridTable.level(cell), rest));
    }
}

Vec2 Alko2048GameController::restPosition(BoardCell cell) const {
    const double step = tileSize + tilePad;
    // Sprites are drawn by their origin while the grid is measured from its corner, hence
    // tileOffset. With a gridLeft of 40 and a step of 162.5, column 2 starts at 365 before the
    // offset.
    return Vec2(gridLeft, gridTop) + tileOffset + Vec2(cell.column, cell.row) * step;
}

void Alko2048GameController::ScoreLabel() {
    if (!scoreLabel)
        return;
    scoreLabel->txtScore.reset();
    scoreLabel->txtDescription = std::to_string(score());
}

void Alko2048GameController::onStop() {
    audio().pauseAll();
    localState = Alko2048State::Ended;
}

void Alko2048GameController::onStep() {
    MiniGameController::onStep();
    // Help is looked at first, so that a press on its button isn't taken by PlayerHandler as the
    // start of a swipe.
    HelpHandler();
    if (localState == Alko2048State::Playing)
        PlayerHandler();

    const bool isOver = localState == Alko2048State::Won || localState == Alko2048State::Lost;
    if (isOver && mouseState != Pointer::Help && input().pointerPressed()) {
        // The state changes before MiniGame_DataEnd is called, so further presses can't settle the
        // run again from here.
        localState = Alko2048State::Ended;
        if (!miniData->isPause)
            MiniGame_DataEnd();
    }
    if (input().pointerReleased() && mouseState != Pointer::Help)
        mouseState = Pointer::Idle;
    if (localState == Alko2048State::Sliding || localState == Alko2048State::Appearing)
        AnimStepGC();
}

void Alko2048GameController::HelpHandler() {
    const bool isOnButton = vec2_distance(input().pointer(), helpPos) < helpSize;
    if (mouseState == Pointer::Help) {
        // Once set it stays set: coming back onto the button doesn't stop the closing.
        if (!helpEventClose)
            helpEventClose = !isOnButton || !input().pointerHeld() || input().pointerReleased();
        if (!helpEventClose)
            return;
        if (helpThreshold <= 0) {
            mouseState = Pointer::Used;
            helpMode = false;
        } else {
            // The numbers linger after the finger goes: a helpThreshold of 30 is run down over 30
            // steps, and the next one ends help mode.
            --helpThreshold;
        }
    } else if (helpBtn && input().pointerPressed() && isOnButton) {
        helpEventClose = false;
        helpThreshold = timeHelpThreshold;
        mouseState = Pointer::Help;
        helpMode = true;
    }
}

void Alko2048GameController::PlayerHandler() {
    // The clock runs only in Playing, so animations cost the player no time, but looking at the
    // help does.
    TimerStepGC();
    if (localState != Alko2048State::Playing)
        return;
    if (input().pointerPressed() && mouseState != Pointer::Help) {
        mouseState = Pointer::Swiping;
        mousePosEvt = input().pointer();
    }
    if (mouseState != Pointer::Swiping)
        return;
    mousePosCur = input().pointer();
    if (const std::optional<Direction> move = SwipeDirection(mousePosEvt, mousePosCur, mouseRange)) {
        // One touch makes one move at most: the pointer has to be pressed anew, even if the swipe
        // moved nothing.
        mouseState = Pointer::Used;
        TileShift(*move);
    }
}

void Alko2048GameController::TimerStepGC() {
    if (--timeLeft > 0)
        return;
    localState = Alko2048State::Lost;
    PlaySound(RefuseSound);
}

bool Alko2048GameController::TileShift(Direction direction, bool dryRun) {
    // Tried dry first, so a swipe that moves nothing brings neither a new tile nor a fresh
    // timePerMove.
    if (!gridTable.shift(direction, true).changed)
        return false;
    if (dryRun)
        return true;

    // The board takes its final state at once; the copy keeps the levels as they were, which the
    // sliding tiles still show.
    const Alko2048Board before = gridTable;
    const Alko2048Board::Shift shift = gridTable.shift(direction);
    gridMerge = shift.merged;
    if (shift.points > 0)
        ChooseSound(MergeSound);
    localState = Alko2048State::Sliding;
    timeLeft = timePerMove;
    for (int index = 0; index < gridTable.cellCount(); ++index) {
        const BoardCell from = gridTable.cellAt(index);
        MiniAlko2048_TileAnim& tile = gridShiftTable[index];
        tile = MiniAlko2048_TileAnim::resting(before.level(from), restPosition(from));
        tile.target = restPosition(shift.destination[index]);
        // Without a slide time no speed is needed, since AnimStepGC puts the tiles on their
        // targets when it next runs.
        if (timeTileShift > 0)
            tile.speed = (tile.target - tile.position) / timeTileShift;
    }
    addScore(shift.points);
    ScoreLabel();
    return true;
}

bool Alko2048GameController::TileNewRandom(std::optional<int> level) {
    const BoardCell start = {randomInt(0, gridTable.columns() - 1), randomInt(0, gridTable.rows() - 1)};
    std::optional<BoardCell> placed;
    if (localState == Alko2048State::Sliding) {
        // A level that is asked for stays under the top one, so it can't win the game; a drawn one
        // may reach tileRange.
        placed = gridTable.place(level ? std::clamp(*level, 0, tileRange - 1) : TileNewID(), start);
        // Marked like a merged tile, so that it fades in with them and a slide without merges gets
        // its Appearing state too.
        if (placed)
            gridMerge[gridTable.indexOf(*placed)] = true;
    }
    // True means there is still room afterwards; a tile that fills the last cell is placed but
    // gives false.
    if (placed && gridTable.hasEmptyCell())
        return true;
    LogDebug("TileNewRandom - Table is full.");
    return false;
}

int Alko2048GameController::TileNewID() const {
    const NewTile tile = DrawNewTile(gridTable.highest(), tileRange, victoryReward);
    LogDebug("TileNewID - new:{} chance:1/{}", tile.level, tile.sides);
    return tile.level;
}

void Alko2048GameController::CheckConditions() {
    // Winning is looked at first, so reaching the top level counts even when no move is left.
    if (gridTable.highest() >= tileRange) {
        localState = Alko2048State::Won;
        PlaySound(VictorySound);
    } else if (!gridTable.movesLeft()) {
        localState = Alko2048State::Lost;
        PlaySound(RefuseSound);
    }
}

void Alko2048GameController::AnimStepGC() {
    animTimeLeft -= engine::frameTime();
    if (animTimeLeft <= 0 && localState == Alko2048State::Sliding) {
        animTimeLeft = timeTileShift;
        // Frame times needn't add up to the slide time exactly, so the tiles are set on their
        // targets.
        for (MiniAlko2048_TileAnim& tile : gridShiftTable)
            tile.position = tile.target;
        if (TileNewRandom())
            PlaySound(ClickSound);
        if (std::ranges::find(gridMerge, true) != gridMerge.end()) {
            animTimeLeft = timeTileMerge;
            localState = Alko2048State::Appearing;
            // Reads the marks, so it has to come before they are cleared below.
            buildMergeEntries();
        }
        gridMerge.assign(gridMerge.size(), false);
        if (localState == Alko2048State::Sliding) {
            CheckConditions();
            if (localState == Alko2048State::Sliding)
                localState = Alko2048State::Playing;
        }
    }
    // Not an else: with a timeTileMerge of 0 the Appearing state entered above ends in the same
    // call.
    if (animTimeLeft <= 0 && localState == Alko2048State::Appearing) {
        animTimeLeft = timeTileShift;
        CheckConditions();
        if (localState == Alko2048State::Appearing)
            localState = Alko2048State::Playing;
    }
    AnimFrame(engine::frameTime());
}

void Alko2048GameController::buildMergeEntries() {
    gridMergeTable.clear();
    for (int index = 0; index < gridTable.cellCount(); ++index) {
        const BoardCell cell = gridTable.cellAt(index);
        const Vec2 rest = restPosition(cell);
        MiniAlko2048_TileAnim tile = MiniAlko2048_TileAnim::resting(gridTable.level(cell), rest);
        if (gridMerge[index]) {
            tile.appears = true;
            tile.scale = tileMergeScaleMin;
            tile.opacity = 0;
        }
        gridMergeTable.push_back(tile);
    }
}

// The slide ends exactly on the cells; an appearing tile fades in over two thirds of its time, and swells and settles
// in the last two.
void Alko2048GameController::AnimFrame(double elapsed) {
    if (localState == Alko2048State::Sliding) {
        for (MiniAlko2048_TileAnim& tile : gridShiftTable) {
            if (!tile.level)
                continue;
            tile.position = {approach(tile.position.x, tile.target.x, tile.speed.x * elapsed),
                             approach(tile.position.y, tile.target.y, tile.speed.y * elapsed)};
        }
    } else if (localState == Alko2048State::Appearing && animMergePart > 0) {
        // Half the opacity comes in each of the first two parts: with a timeTileMerge of 1 that is
        // 1.5 per unit of time, which reaches 1 after two thirds.
        const double fade = 0.5 / animMergePart * elapsed;
        for (MiniAlko2048_TileAnim& tile : gridMergeTable) {
            if (!tile.level || !tile.appears)
                continue;
            if (animTimeLeft >= 2 * animMergePart) {
                tile.opacity += fade;
            } else if (animTimeLeft >= animMergePart) {
                tile.scale += (tileMergeScaleMax - tileMergeScaleMin) / animMergePart * elapsed;
                tile.opacity += fade;
            } else {
                tile.scale += (1 - tileMergeScaleMax) / animMergePart * elapsed;
            }
        }
    }
}

void Alko2048GameController::onDraw(Canvas& canvas) {
    DrawBoard(canvas);
    DrawTiles(canvas);
    DrawTimer(canvas);
    drawMessage(canvas);
    drawHelpButton(canvas);
    MiniGameController::onDraw(canvas);
}

void Alko2048GameController::DrawBoard(Canvas& canvas) const {
    if (!sprBorder) {
        canvas.colour = rgb(0xC0C0C0);
        canvas.strokeRect(
            {gridLeft - OutlineMargin, gridTop - OutlineMargin, gridRight + OutlineMargin, gridBot + OutlineMargin});
        canvas.colour = White;
        return;
    }
    canvas.colour = Black;
    canvas.alpha = 0.5;
    canvas.fillRect(
        {gridLeft - BackingMargin, gridTop - BackingMargin, gridRight + BackingMargin, gridBot + BackingMargin});
    // The cells' hollows, so that an empty board still shows where the tiles go.
    canvas.colour = White;
    canvas.alpha = 0.12;
    for (int index = 0; index < gridTable.cellCount(); ++index)
        canvas.fillRoundRect(Rect::around(restPosition(gridTable.cellAt(index)), uniform(tileSize * 0.9)),
                             tileSize / 7);
    canvas.alpha = 1;
    sprite_9slice_draw(canvas, sprBorder, slice9cfgBoard, {gridLeft, gridTop}, gridSize);
}

void Alko2048GameController::DrawTiles(Canvas& canvas) const {
    const bool isMoving = localState == Alko2048State::Sliding || localState == Alko2048State::Appearing;
    for (int index = 0; index < gridTable.cellCount(); ++index) {
        const BoardCell cell = gridTable.cellAt(index);
        const Vec2 rest = restPosition(cell);
        // At rest the board itself is drawn. While tiles move it is already ahead of the picture,
        // so they come from gridShiftTable, which during Appearing still holds the old tiles at
        // the ends of their ways.
        const MiniAlko2048_TileAnim tile =
            isMoving ? gridShiftTable[index] : MiniAlko2048_TileAnim::resting(gridTable.level(cell), rest);
        drawTile(canvas, tile, NumberSize);
        if (isDebugMode)
            drawDebugLabels(canvas, cell, tile);
    }
    if (localState != Alko2048State::Appearing)
        return;
    // Laid over the old tiles, so a merged pair is covered by the new one as it fades in.
    for (const MiniAlko2048_TileAnim& tile : gridMergeTable)
        if (tile.appears)
            drawTile(canvas, tile, AppearingNumberSize);
}

void Alko2048GameController::drawTile(Canvas& canvas, const MiniAlko2048_TileAnim& tile, int numberSize) const {
    if (!tile.level || *tile.level < 0 || *tile.level >= std::ssize(tileInfo))
        return;
    const MiniAlko2048_TileDef& look = tileInfo[*tile.level];
    const DrawStyle style = {.scale = uniform(tileScale * tile.scale), .alpha = tile.opacity};
    DrawStyle plain = style;
    plain.tint = look.colour;
    // The tinted tile goes under both looks; help mode puts the level's number on it in place of
    // the picture.
    canvas.draw(tileIndex, tile.position, plain);
    if (!helpMode) {
        DrawStyle picture = style;
        picture.frame = look.frame;
        canvas.draw(tileIndex, tile.position, picture);
        return;
    }
    canvas.alignCentre();
    canvas.alpha = tile.opacity;
    draw_text_outline(canvas, tile.position, look.text, Black, White, numberSize);
    canvas.alpha = 1;
}

void Alko2048GameController::drawDebugLabels(Canvas& canvas, BoardCell cell, const MiniAlko2048_TileAnim& tile) const {
    canvas.alignCentre();
    if (tile.level && *tile.level >= 0 && *tile.level < std::ssize(tileInfo)) {
        draw_text_outline(canvas, tile.position - Vec2(0, 26), "'" + tileInfo[*tile.level].text + "'", Black, White,
                          24);
        draw_text_outline(canvas, tile.position, fmt::format("id={}", *tile.level), Black, White, 16);
    }
    draw_text_outline(canvas, restPosition(cell) + Vec2(0, 22), fmt::format("[{},{}]", cell.column, cell.row), Black,
                      White, 16);
}

void Alko2048GameController::DrawTimer(Canvas& canvas) const {
    const Vec2 topLeft = {timerDrawMargin, gridBot + TimerMarginTop};
    // The cast avoids an integer division. 150 steps left of 600 give 0.25, and the bar is cut to
    // a quarter of its width, not squeezed.
    const double share = static_cast<double>(timeLeft) / timePerMove;
    if (share > 0)
        canvas.drawPart("spr_Alko2048Timer", Rect::at({}, {share * timerMaxWidth, timerHeight}), topLeft,
                        {.tint = timerColFill});
    if (sprBorder)
        sprite_9slice_draw(canvas, sprBorder, slice9cfgTimer, topLeft, {timerMaxWidth, timerHeight});
}

void Alko2048GameController::drawMessage(Canvas& canvas) const {
    // The message goes as soon as a press turns the state into Ended.
    const std::string* message = localState == Alko2048State::Won    ? &txtVictory
                                 : localState == Alko2048State::Lost ? &txtLose
                                                                     : nullptr;
    if (!message || message->empty())
        return;
    canvas.alignCentre();
    draw_text_outline(canvas, txtSplashPos, *message, messageBack, messageFront, MessageSize);
}

void Alko2048GameController::drawHelpButton(Canvas& canvas) const {
    if (!helpBtn)
        return;
    DrawStyle style = {.frame = HelpFrame};
    // The button is grey and fainter for as long as the numbers show.
    if (helpMode) {
        style.tint = rgb(128, 128, 128);
        style.alpha = 0.6;
    }
    canvas.draw("spr_Alko2048Help", helpPos, style);
}

} // namespace tobrik
