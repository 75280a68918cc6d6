#pragma once

#include "minigames/game_controller.h"
#include "minigames/toilet/beer_jump/beer_jump_items.h"
#include "minigames/toilet/beer_jump/beer_jump_rows.h"
#include "minigames/toilet/beer_jump/beer_jump_tobrik.h"
#include "minigames/toilet/beer_jump/beer_jump_wall.h"

#include <deque>

namespace tobrik {

/// The climb up the front of a block of flats. A touch starts the hero, who then jumps from sill to sill by himself;
/// the player steers him in the air by tilting the phone, or by the arrow keys. The score counts the rows climbed.
class BeerJumpGameController : public MiniGameController {
public:
    // What the rows are made of, and the rows that stand.
    double distanceBetweenPlatform = 300;
    SillThresholds thresholds;
    int counterPlatform = 0;
    std::deque<Handle<BeerJumpPlatform>> platforms;
    bool gameEnd = false;

    double gameScoreInc = 1;
    double speedJump = 30;
    double speedSuperJump = 50;
    double horizontalSpeed = 50;
    double tobrikGravity = 1;
    double bgHeight = 0;

    Handle<BeerJumpTobrik> tobrikIns;
    Handle<BeerJumpBottomStart> bottomStartIns;
    Handle<BeerJumpWall> wallStart;

    bool hasEnded() const { return !isGameRunning && gameEnd; }
    /// The hero has been hit: play stops, though he falls on.
    void endPlay();
    /// A row has scrolled away: the top of the building grows by one.
    void replaceRow();
    /// The hero has landed on a sill of that row.
    void scoreRow(int row);

private:
    enum Timer { Helicopter = FirstGameTimer };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onStop() override;

    void readParams();
    void placeStart();
    void buildFirstRows();
    void addRow(double y);
    /// Keeps the hero from rising above the middle of the screen by moving the building down.
    void followHero();
};

void MiniBeerJump_LoadParams(const IniFile& ini, std::string_view section);
void MiniBeerJump_Pause();

} // namespace tobrik
