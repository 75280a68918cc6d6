/*
 * Pairs the tag of each minigame with the bot that can play it, for tests that go through every
 * game in the list. The list holds functions that make bots, not bots, so building it starts
 * nothing and each run can have a fresh one.
 */
#include "minigames/all_games.h"

#include "minigames/bots/alko2048_bot.h"
#include "minigames/bots/bar_bot.h"
#include "minigames/bots/barbell_curl_bot.h"
#include "minigames/bots/beer_jump_bot.h"
#include "minigames/bots/builder_bot.h"
#include "minigames/bots/burps_bot.h"
#include "minigames/bots/catch_protein_bot.h"
#include "minigames/bots/chin_up_bot.h"
#include "minigames/bots/drive_bot.h"
#include "minigames/bots/hill_drive_bot.h"
#include "minigames/bots/jumping_rope_bot.h"
#include "minigames/bots/make_cocktail_bot.h"
#include "minigames/bots/military_press_bot.h"
#include "minigames/bots/punching_bag_bot.h"
#include "minigames/bots/rhythm_bot.h"
#include "minigames/bots/run_bot.h"
#include "minigames/bots/snowfight_bot.h"
#include "minigames/bots/tobrik_man_bot.h"

namespace tobrik {

namespace {

// One instance per bot type gives a plain function that fits GameUnderTest::makeBot. The bot must
// derive from Bot, and whoever calls the function owns the result.
template <typename GameBot>
std::unique_ptr<Bot> playedBy() {
    return std::make_unique<GameBot>();
}

} // namespace

// A game missing here is not covered by those tests. An entry without a third value ends its run
// on a return from the background; the bar alone goes on.
std::vector<GameUnderTest> AllGames() {
    // clang-format off
    return {
        {"Gym_Run", playedBy<RunBot>},
        {"Gym_JumpingRope", playedBy<JumpingRopeBot>},
        {"Gym_PunchingBag", playedBy<PunchingBagBot>},
        {"Gym_Rhythm", playedBy<RhythmBot>},
        {"Gym_MakeCocktail", playedBy<MakeCocktailBot>},
        {"Toilet_BeerJump", playedBy<BeerJumpBot>},
        {"Toilet_Alko2048", playedBy<Alko2048Bot>},
        {"Gym_ChinUp", playedBy<ChinUpBot>},
        {"Gym_BarbellCurlSt", playedBy<BarbellCurlBot>},
        {"Gym_MilitaryPress", playedBy<MilitaryPressBot>},
        {"Gym_CatchProtein", playedBy<CatchProteinBot>},
        {"Toilet_Builder", playedBy<BuilderBot>},
        {"Toilet_Ustawka", playedBy<DriveBot>},
        {"Toilet_Burps", playedBy<BurpsBot>},
        {"Toilet_Bar", playedBy<BarBot>, OnReturn::GoesOn},
        {"Toilet_HillDrive", playedBy<HillDriveBot>},
        {"Toilet_Snowfight", playedBy<SnowfightBot>},
        {"Toilet_TobrikMan", playedBy<TobrikManBot>},
    };
    // clang-format on
}

} // namespace tobrik
