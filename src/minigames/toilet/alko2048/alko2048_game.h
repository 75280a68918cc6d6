#pragma once

#include "core/nine_slice.h"
#include "minigames/game_controller.h"
#include "minigames/toilet/alko2048/alko2048_board.h"

namespace tobrik {

/// The numbers are those that the debug overlay and the logs show.
enum class Alko2048State { Lost = 0, Playing = 1, Sliding = 2, Appearing = 3, Won = 4, Ended = 5 };

/// A level's look: the frame of the tile picture drawn over the tinted plain tile, and the number of the help view.
struct MiniAlko2048_TileDef {
    int frame = 0;
    std::string text;
    Colour colour = White;
};

/// A tile on its way, in a slide or as it appears.
struct MiniAlko2048_TileAnim {
    std::optional<int> level;
    Vec2 position;
    Vec2 target;
    Vec2 speed; ///< Pixels a second.
    bool appears = false;
    double scale = 1;
    double opacity = 1;

    /// A tile that stands still, as drawn.
    static MiniAlko2048_TileAnim resting(std::optional<int> level, Vec2 position) {
        return {level, position, position, {}, false, 1, 1};
    }
};

/// The tile-merging game. A swipe slides every mug on the board that way, two equal mugs that meet pour together into
/// the next bigger one, and a new small one is served. Each move must be made before the bar runs out; the game is won
/// by the top level and lost when time is up or no move is left, and a tap then ends the run.
class Alko2048GameController : public MiniGameController {
public:
    Alko2048State state() const { return localState; }
    const Alko2048Board& board() const { return gridTable; }
    /// Tests lay out the board through this.
    Alko2048Board& board() { return gridTable; }
    /// Where a cell's tile rests, its centre.
    Vec2 restPosition(BoardCell cell) const;
    Rect boardArea() const { return {gridLeft, gridTop, gridRight, gridBot}; }
    /// How far a finger must swipe along either axis.
    Vec2 swipeRange() const { return mouseRange; }
    Vec2 helpButtonPosition() const { return helpPos; }
    bool showsNumbers() const { return helpMode; }
    /// Frames left for this move.
    int moveTimeLeft() const { return timeLeft; }
    int moveTime() const { return timePerMove; }
    const std::vector<MiniAlko2048_TileAnim>& slides() const { return gridShiftTable; }
    const std::vector<MiniAlko2048_TileAnim>& appearances() const { return gridMergeTable; }

    /// Slides the board, and starts the animation when anything moved. A dry run only tells whether something would.
    bool TileShift(Direction direction, bool dryRun = false);
    /// Serves a tile in an empty cell, of the given level or of one that suits the board. Whether a cell is still
    /// free afterwards.
    bool TileNewRandom(std::optional<int> level = std::nullopt);
    /// The level of the next new tile: now and then one as high as the highest on the board, more often a low one.
    int TileNewID() const;
    void CheckConditions();

private:
    enum class Pointer { Idle, Used, Swiping, Help };

    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void readParams();
    void layOut();
    void buildTileInfo();
    void setUpDrawing();
    /// The slide entries, each resting on its cell.
    void restTiles();
    void ScoreLabel();

    void HelpHandler();
    void PlayerHandler();
    void TimerStepGC();
    void AnimStepGC();
    void AnimFrame(double elapsed);
    void buildMergeEntries();

    void DrawBoard(Canvas& canvas) const;
    void DrawTiles(Canvas& canvas) const;
    void drawTile(Canvas& canvas, const MiniAlko2048_TileAnim& tile, int numberSize) const;
    void drawDebugLabels(Canvas& canvas, BoardCell cell, const MiniAlko2048_TileAnim& tile) const;
    void DrawTimer(Canvas& canvas) const;
    void drawMessage(Canvas& canvas) const;
    void drawHelpButton(Canvas& canvas) const;

    // Rules.
    int tileRange = 17;
    int victoryReward = 10000;
    int initialTilesCountMin = 2;
    int initialTilesCountMax = 2;
    int timePerMove = 600;         ///< Frames.
    double timeTileShift = 1;      ///< Seconds.
    double timeTileMerge = 1;      ///< Seconds.
    double animMergePart = 1. / 3; ///< A third of the appearance.
    double tileMergeScaleMin = 1;
    double tileMergeScaleMax = 1.2;

    Alko2048State localState = Alko2048State::Sliding;
    Alko2048Board gridTable{4, 4};
    std::vector<bool> gridMerge; ///< The cells that appear after this move.
    std::vector<MiniAlko2048_TileDef> tileInfo;
    std::vector<MiniAlko2048_TileAnim> gridShiftTable;
    std::vector<MiniAlko2048_TileAnim> gridMergeTable;
    int timeLeft = 0;
    double animTimeLeft = 0;

    // Where things are.
    Sprite tileIndex = "spr_Alko2048Tiles";
    double tileScale = 1;
    double tileSize = 0;
    Vec2 tileOffset;
    double tilePad = 10;
    double gridLeft = 0;
    double gridTop = 0;
    double gridRight = 0;
    double gridBot = 0;
    Vec2 gridSize;
    double timerDrawMargin = 0;
    double timerMaxWidth = 0;
    double timerHeight = 0;
    Vec2 txtSplashPos;
    Sprite sprBorder;
    NineSliceConfig slice9cfgBoard;
    NineSliceConfig slice9cfgTimer;

    // The finger.
    double mouseRangeScale = 0.5;
    Vec2 mouseRange;
    Pointer mouseState = Pointer::Idle;
    Vec2 mousePosEvt;
    Vec2 mousePosCur;

    // The help button, which shows the tiles' numbers while it is held and a moment after.
    bool helpBtn = false;
    bool helpMode = false;
    bool helpEventClose = false;
    int helpThreshold = 0;
    int timeHelpThreshold = 30; ///< Frames.
    Vec2 helpPos;
    double helpSize = 0;

    Colour timerColFill = White;
    Colour labelFront = White;
    Colour labelBack = Black;
    Colour messageFront = White;
    Colour messageBack = Black;
    std::string txtVictory;
    std::string txtLose;
};

void MiniAlko2048_LoadParams(const IniFile& ini, std::string_view section);
void MiniAlko2048_Pause();

} // namespace tobrik
