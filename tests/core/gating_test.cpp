/*
 * Two gates stand between the player and an action. The focus tests offer buttons of different
 * depths and see which one holds the focus; the limit tests set needs around a threshold and see
 * whether the action is refused. A refusal by `CheckLimit` also opens a panel, while
 * `CheckLimitPartial` just answers.
 */
#include "core/focus.h"
#include "core/gating.h"
#include "core/needs.h"
#include "core/room_fades.h"
#include "support/game.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

using namespace tobrik;

namespace {

using GatingTest = GameTest;

Instance& buttonAt(double depth) {
    Instance& button = create<Instance>();
    button.depth = depth;
    return button;
}

} // namespace

TEST_F(GatingTest, TheNearestGetsTheFocusAndTheFirstKeepsItOnATie) {
    game.startAsAdult();
    Instance& nearer = buttonAt(-5);
    // A lower depth is nearer. The second button at -5 comes after `nearer` and must not take
    // over.
    for (Instance* button : {&buttonAt(10), &nearer, &buttonAt(-5), &buttonAt(0)})
        FocusSet(*button, false);
    EXPECT_TRUE(FocusCompare(nearer));

    nearer.destroy();
    // Destroying the holder frees the focus.
    EXPECT_FALSE(FocusCheck());
}

TEST_F(GatingTest, APanelLetsOnlyItsOwnTakeTheFocusAndALeavingFadeNobody) {
    game.startAsAdult();
    gameData->isGridVisible = true;
    FocusSet(buttonAt(0), false);
    EXPECT_FALSE(FocusCheck());
    FocusSet(buttonAt(0), true);
    EXPECT_TRUE(FocusCheck());

    // Without this reset the panel's button would still hold the focus, and the last check would
    // fail.
    FocusReset();
    create<RoomLeaveAnim>();
    FocusSet(buttonAt(0), true);
    EXPECT_FALSE(FocusCheck());
}

TEST_F(GatingTest, ALimitRefusesBelowItsPercentageAndOpensItsPanel) {
    game.startAsAdult();
    SetNeed(Need::Food, 15);
    EXPECT_TRUE(CheckLimit("limit_gym"));

    // The threshold itself passes: 15 is enough and 14.9 is not.
    SetNeed(Need::Food, 14.9);
    EXPECT_FALSE(CheckLimitPartial("limit_gym", Need::Food));
    EXPECT_TRUE(CheckLimitPartial("limit_gym", Need::Energy));
    EXPECT_FALSE(OpenPanel());
    EXPECT_FALSE(CheckLimit("limit_gym"));
    ASSERT_TRUE(OpenPanel());
    EXPECT_EQ(OpenPanel()->name, "lo_low_stats");
}

TEST_F(GatingTest, OddLimitsAreReadLeniently) {
    game.writeData("cfg_main.ini", "[limits]\nlimit_0=twice\nlimit_0_min=50|0|0|0|0\nlimit_0_msg=lo_nowhere\n"
                                   "limit_1=twice\nlimit_2=short\nlimit_2_min=50|50\n");
    game.step(0);
    userData->needs.elements.fill(10);
    // Both entries are called twice, and the first one, which has minimums, counts. Food at 10 is
    // below its 50.
    EXPECT_FALSE(CheckLimit("twice"));
    EXPECT_TRUE(game.logged("CheckLimit - Block: lo_nowhere"));
    // Two minimums instead of five don't make the whole check refuse. The partial check still uses
    // the two that exist, so energy fails and gym passes.
    EXPECT_TRUE(CheckLimit("short"));
    EXPECT_FALSE(CheckLimitPartial("short", Need::Energy));
    EXPECT_TRUE(CheckLimitPartial("short", Need::Gym));
    EXPECT_TRUE(CheckLimit("unknown"));
}

TEST_F(GatingTest, AHeroWithNothingButALittleEnergyCanAlwaysEarn) {
    game.startAsKid();
    EXPECT_FALSE(CheckIfBlocked(Need::Toilet));
    EXPECT_TRUE(CheckLimit("limit_toilet"));
    // The second value is energy.
    userData->needs = {0, 5, 0, 0, 0};
    EXPECT_TRUE(CheckLimit("limit_toilet"));
}
