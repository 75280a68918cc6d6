#pragma once

#include "minigames/game_controller.h"

#include <array>

namespace tobrik {

/// The numbers are those of the debug overlay and the logs.
enum class BuilderState { Building = 0, Roofing = 1, Ended = 2 };

/// A storey of the tower, or the one that swings above it.
struct BuilderBlock {
    double x = 0; ///< The left edge.
    double y = 0; ///< The top edge.
    double width = 0;
    /// Where its part of the wall picture begins; none for the ground that the tower stands on, which isn't drawn.
    std::optional<double> imageOffset;
    /// A window picture's frame for each slot, or none for a bare stretch of wall.
    std::vector<std::optional<int>> windows;

    double right() const { return x + width; }
};

/// The tower builder. A storey swings to and fro above the tower, and a tap drops it: whatever hangs over the storey
/// below is cut off and tumbles away, so the next one is only as wide as what was kept. Every kept share scores, twice
/// as much from the 15th drop, three times from the 30th, and so on. When a storey keeps too little, it falls off
/// whole, the roof drops onto the last good one, and the run ends a second later, or at once on a tap.
class BuilderGameController : public MiniGameController {
public:
    static constexpr double BlockHeight = 60;
    /// A storey that keeps less is lost.
    static constexpr double NarrowestBlock = 30;
    /// Each storey's top lies this far above the one below, so that the two overlap by a pixel and show no seam.
    static constexpr double StoreyStep = BlockHeight - 1;
    static constexpr double PerfectDropPoints = 50;
    /// Every this many drops the points are multiplied once more.
    static constexpr int DropsPerMultiplier = 15;
    /// The view rises once the tower has more storeys than this.
    static constexpr int DropsBeforeRise = 6;
    static constexpr double RiseStep = 3;

    BuilderState state() const { return gameState; }
    /// The top storey first, down to the ground at the end; empty once the run has ended.
    const std::vector<BuilderBlock>& tower() const { return blockLst; }
    /// The storey that swings or falls. Tests place it through this.
    BuilderBlock* movingBlock() { return blockNew ? &*blockNew : nullptr; }
    const BuilderBlock* movingBlock() const { return blockNew ? &*blockNew : nullptr; }
    /// Whether a tap would drop it now.
    bool canDrop() const { return blockNew && blockNewReady && !blockNewFall; }
    bool isFalling() const { return blockNew && blockNewFall; }
    /// The moving storey's way, -1 left or 1 right, and its speed in pixels a frame.
    int direction() const { return blockNewDir; }
    double speed() const { return blockNewSpdCur; }
    /// The left and right limits of the swing.
    std::array<double, 2> swingLimits() const { return blockNewShowMargins; }
    /// The height at which a falling storey's lower edge meets the tower.
    double landingLine() const { return roofLast; }
    double spawnHeight() const { return spawnY; }
    /// How far the view has risen.
    double rise() const { return cameraZ; }
    int drops() const { return blocksDropped; }
    /// The points of a storey that kept that share of its width, at the current drop.
    int pointsFor(double keptShare) const;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void sendClouds();
    void moveBlock();
    void land();
    /// Cuts off whatever of the landed storey hangs over that side of the one below, and sends it off.
    void cutLeft(BuilderBlock& block, const BuilderBlock& below);
    void cutRight(BuilderBlock& block, const BuilderBlock& below);
    void putWindows(BuilderBlock& block);
    void raiseDust(double centre, double width, double height);
    void topple(const BuilderBlock& whole);
    void newBlock(double width);
    void riseView();
    void dropOnTap();
    void roofOver();
    bool tapped() const;
    void endRun();

    void drawSky(Canvas& canvas) const;
    void drawBlock(Canvas& canvas, const BuilderBlock& block, double windowAlpha) const;
    void drawClouds(Canvas& canvas, bool behind) const;

    BuilderState gameState = BuilderState::Building;
    std::vector<BuilderBlock> blockLst;
    std::optional<BuilderBlock> blockNew;
    double roofLast = 0;
    double spawnY = 0;
    double cameraZ = 0;
    int blocksDropped = 0;

    int blockNewDir = 1;
    double blockNewSpdSpawn = 20;
    double blockNewSpdMove = 5;
    double blockNewSpdCur = 20;
    bool blockNewReady = false;
    bool blockNewFall = false;
    double blockNewFallSpd = 15;
    std::array<double, 2> blockNewShowMargins = {};

    Sprite wall = "spr_BuilderWall";
    Sprite window = "spr_BuilderWindow";
    double windowWidth = 0;
    double blockLastWindowAlpha = 0;
    int alCloud = 0; ///< Frames to the next cloud.
    double gradient_length = 0;
    std::vector<Colour> gradient;
};

void MiniBuilder_LoadParams(const IniFile& ini, std::string_view section);
void MiniBuilder_Pause();

} // namespace tobrik
