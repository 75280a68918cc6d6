#pragma once

#include "core/values.h"
#include "minigames/game_controller.h"
#include "minigames/steering.h"
#include "minigames/toilet/tobrik_man/tobrik_man_maps.h"

#include <array>

namespace tobrik {

/// The numbers are those that the log and the debug overlay show.
enum class TobrikManState { Frozen = 0, Ready = 1, Playing = 2, Lost = 6, Ended = 7 };

enum class UnitType { Hero = 0, Ghost = 1 };

/// The hero is playing or caught; a ghost goes from the house, through the door, to roaming, and may be frightened
/// and eaten on the way.
enum class UnitState { InHouse = 0, Playing = 1, Roaming = 1, Frightened = 2, Caught = 3, Eaten = 3, Leaving = 4 };

/// The hero or a ghost.
struct MiniTobrikMan_Unit {
    UnitType type = UnitType::Hero;
    MazeCell cell;
    UnitState state = UnitState::InHouse;
    double timer = 0; ///< Seconds, counting down.
    int look = 0;     ///< The hero's facing, 0 up, 1 left, 2 down, 3 right; a ghost's one of three pictures.
    Vec2 offset;      ///< From the middle of the cell, within half a tile on each axis.
    Vec2 velocity;    ///< Pixels a second, along one axis at a time.

    bool isGhost() const { return type == UnitType::Ghost; }
};

/// The maze with ghosts. A swipe turns the hero, who runs on until a wall stops him, eating the dots; a can of drink
/// frightens the ghosts, and then he can eat them. Every dot eaten clears the maze and brings the next, faster and
/// worth more. One catch by a ghost ends the run.
class TobrikManGameController : public MiniGameController {
public:
    TobrikManState state() const { return localState; }
    const TobrikManBoard& board() const { return gridTable; }
    /// Tests lay out the board and the units through these.
    TobrikManBoard& board() { return gridTable; }
    std::vector<MiniTobrikMan_Unit>& units() { return lstUnits; }
    const std::vector<MiniTobrikMan_Unit>& units() const { return lstUnits; }
    std::optional<int> heroIndex() const { return player_id; }
    std::optional<Direction> heroDirection() const { return player_cur; }
    std::optional<Direction> bufferedTurn() const { return player_mov; }
    int mapNumber() const { return localMapProgress; }
    int mapCount() const { return static_cast<int>(maps.size()); }
    int dotsLeft() const { return mapDotsCount - mapDotsFound; }
    double tileSize() const { return tileSizePx; }
    double heroSpeed() const { return player_spd; }
    double ghostSpeed() const { return ghost_spd; }
    std::pair<Colour, Colour> colours() const { return map_col; }
    int backdropFrame() const { return map_bg.frame; }
    bool showsDecoration() const { return map_bg.decoration; }
    Rect boardArea() const { return {gridLeft, gridTop, gridRight, gridBot}; }
    /// The middle of a cell on the screen.
    Vec2 centreOf(MazeCell cell) const;
    Vec2 swipeRange() const { return mouseRange; }
    /// The picture of a row, drawn when the map starts and again when something in it is eaten.
    const Sprite& rowPicture(int row) const { return sprBoard.at(row); }

    /// Turns the hero now if he rests, or at the next middle of a cell.
    void MiniTobrikMan_PlayerInput(Direction direction);
    /// One frame of the units: their timers, their moves, what they eat and whom they meet.
    void MiniTobrikMan_UnitsHandle(double dt);

private:
    /// The board's two colours, and the skyline that stands under it.
    struct Skyline {
        int frame = 0;
        bool decoration = false;
    };

    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onDestroy() override { MiniTobrikMan_DestroyGC(); }
    void onStop() override;

    void readParams();
    bool MiniTobrikMan_BoardSetup();
    void layOut();
    void placeUnits();
    void MiniTobrikMan_BoardRender(std::optional<int> row = std::nullopt);
    Sprite renderRow(int row) const;
    void drawCell(Canvas& canvas, MazeCell cell, double x, double bottom) const;
    void MiniTobrikMan_DestroyGC();

    void MiniTobrikMan_PlayerHandle();
    void MiniTobrikMan_PlayerMove(Direction direction);
    /// Whether the board is still the one on which the frame began.
    bool moveUnit(int index, double dt);
    bool runTimer(MiniTobrikMan_Unit& unit, double dt);
    bool heroDecides(int index, Vec2 movedWith);
    void ghostDecides(int index, Vec2 movedWith);
    void MiniTobrikMan_PlayerCollision(int hero, int ghost);
    void eatDot(MiniTobrikMan_Unit& hero);
    void eatEnergiser(MiniTobrikMan_Unit& hero);
    void scoreFor(double base, double multiplier);
    bool anyGhostFrightened() const;
    void calmDown(bool evenOnIos);
    void startBassLoop(bool evenOnIos = false);

    void MiniTobrikMan_DrawGC(Canvas& canvas) const;
    void MiniTobrikMan_UnitsRender(Canvas& canvas, const MiniTobrikMan_Unit& unit, Vec2 point) const;

    // Parameters.
    double mouseRangeScale = 0.5;
    double background_spd = 3.4;
    double energyzerTimer = 6;
    double ghostInitRespawn = 3;
    double ghostNextRespawn = 3;
    double player_spd_base = 3;
    double player_spd_incr = 0;
    double ghost_spd_base = 3;
    double ghost_spd_incr = 0;
    double scoreBaseDot = 1, scoreBaseEnergy = 1, scoreBaseGhost = 1, scoreBaseMap = 1;
    double scoreMultiDot = 1, scoreMultiEnergy = 1, scoreMultiGhost = 1, scoreMultiMap = 1;
    std::vector<std::pair<Colour, Colour>> patterns;

    // The maps, and the one being played.
    std::vector<TobrikManMap> maps;
    int localMapProgress = 1;
    TobrikManState localState = TobrikManState::Playing;
    TobrikManBoard gridTable;
    int enemy_count = 0;
    std::vector<MazeCell> lstSpawn;
    std::vector<MazeCell> lstStart;
    int mapDotsCount = 0;
    int mapDotsFound = 0;
    /// Counts the maps set up, so that a frame's units know when the board under them was replaced.
    int boardGeneration = 0;

    // Where things are.
    Sprite board_tileset = "spr_TobrikManWalls";
    Sprite board_tileset2 = "spr_TobrikManPipes";
    Sprite board_pickups = "spr_TobrikManPickups";
    Vec2 board_scale = {1, 1};
    double tileSizePx = 0;
    double tileHalf = 0;
    double gridLeft = 0, gridTop = 0, gridRight = 0, gridBot = 0;
    Vec2 gridSize;
    std::array<Sprite, MostMapRows> sprBoard;
    std::pair<Colour, Colour> map_col = {engine::Magenta, engine::Cyan};
    Skyline map_bg;

    // The units.
    double player_spd = 0;
    double ghost_spd = 0;
    std::vector<MiniTobrikMan_Unit> lstUnits;
    std::optional<int> player_id;
    std::optional<Direction> player_cur;
    std::optional<Direction> player_mov;

    // The finger.
    bool mouseTracking = false;
    Vec2 mousePosEvt = {-1, -1};
    Vec2 mouseRange;

    int loseTimer = 60; ///< Frames.
};

void MiniTobrikMan_LoadParams(const IniFile& ini, std::string_view section);
void MiniTobrikMan_Pause();

} // namespace tobrik
