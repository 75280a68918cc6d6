#pragma once

#include "minigames/catch_protein/catch_protein_bag.h"
#include "minigames/catch_protein/catch_protein_tobrik.h"
#include "minigames/catch_protein/protein_item.h"
#include "minigames/game_controller.h"

namespace tobrik {

/// The catching game. Protein and junk food fly in from both sides, ever more often and faster, and the hero steers
/// his bag under the protein by the tilt or the arrow keys. A piece of junk in the bag, or protein on the floor, ends
/// the game. The score is the protein caught.
class CatchProteinController : public MiniGameController {
public:
    static constexpr double KeySpeed = 10;   ///< What an arrow key moves him by, a frame.
    static constexpr double EdgeMargin = 75; ///< The nearest he comes to either side, so the bag stays in sight.
    /// Where the items are thrown from, on the left; the right one is its mirror image.
    static constexpr Vec2 LeftThrow = {0, 200};

    double horizontalSpeed = 0;
    double time = 0; ///< Seconds to the next item.
    double dTime = 0;
    double timeFalling = 0; ///< What the next item gets.
    double dTimeFalling = 0;

    const CatchProteinTobrik& hero() const { return *player; }
    const CatchProteinBag& carried() const { return *bag; }

private:
    enum Timer { NewItem = FirstGameTimer };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onCollisions() override;
    void onStop() override;

    void throwItem();
    void steer();
    void judge(CatchProteinItem& item);
    /// The game is lost.
    void gameOver();

    Handle<CatchProteinTobrik> player;
    Handle<CatchProteinBag> bag;
};

/// The hatch in the wall from which the items fly, on the left. The right one is its mirror image.
class CatchProteinHatch : public Instance {
public:
    explicit CatchProteinHatch(bool isRight) : isRight(isRight) {}

private:
    void onCreate() override;
    const bool isRight;
};

void MiniCatchProtein_LoadParams(const IniFile& ini, std::string_view section);
void MiniCatchProtein_Pause();

} // namespace tobrik
