/*
 * Builds the one table of mini-games. Each row joins a tag, a room that creates the game's
 * controller, and named hooks for loading parameters and pausing. The `room` template makes the
 * room part, and `HOOK` pairs each function with its own spelling, so that name and function can't
 * drift apart. `Rooms` appends the rooms of these rows in sequence, so the table's order counts
 * there too.
 */
#include "minigames/games.h"

#include "minigames/barbell_curl/barbell_curl_game.h"
#include "minigames/catch_protein/catch_protein_game.h"
#include "minigames/chin_up/chin_up_game.h"
#include "minigames/jumping_rope/jumping_rope_game.h"
#include "minigames/make_cocktail/make_cocktail_game.h"
#include "minigames/military_press/military_press_game.h"
#include "minigames/punching_bag/punching_bag_game.h"
#include "minigames/rhythm/rhythm_game.h"
#include "minigames/run/run_game.h"
#include "minigames/toilet/alko2048/alko2048_game.h"
#include "minigames/toilet/bar/bar_game.h"
#include "minigames/toilet/beer_jump/beer_jump_game.h"
#include "minigames/toilet/builder/builder_game.h"
#include "minigames/toilet/burps/burps_game.h"
#include "minigames/toilet/hill_drive/hill_drive_game.h"
#include "minigames/toilet/snowfight/snowfight_game.h"
#include "minigames/toilet/tobrik_man/tobrik_man_game.h"
#include "minigames/toilet/ustawka/drive_game.h"

/// A hook under its own name.
#define HOOK(function)                                                                                                 \
    { #function, function }

namespace tobrik {

namespace {

// `Controller` can't be deduced from the arguments, so each row spells it out. A row may leave out
// `backdrop`, as Toilet_Snowfight does.
template <typename Controller>
engine::Room room(const char* name, const char* backdrop = "") {
    // The lambda is only stored here. The controller comes into being when the room's function is
    // called, so building the table creates no instances.
    return {name, [] { create<Controller>(); }, backdrop};
}

} // namespace

// The table is built on the first call and shared from then on, so the reference stays good
// between calls and the rows aren't copied. Row order sets room positions: Gym_Run lands at
// rm_Wardrobe + 1 in `Rooms` and Gym_JumpingRope at rm_Wardrobe + 2, so a row put in the middle
// moves every later room. Tag and hook names need not match: Toilet_Ustawka pauses through
// MiniDrive_Pause. Toilet_Burps alone has a third hook, for resuming.
const std::vector<MiniGame>& MiniGames() {
    // clang-format off
    static const std::vector<MiniGame> games = {
        {"Gym_Run", room<RunGameController>("rm_Run", "spr_RunBackground"), HOOK(MiniRun_LoadParams), HOOK(MiniRun_Pause)},
        {"Gym_JumpingRope", room<JumpingRopeGameController>("rm_JumpingRope", "spr_JumpingRopeBackground"), HOOK(MiniJumpingRope_LoadParams), HOOK(MiniJumpingRope_Pause)},
        {"Gym_PunchingBag", room<PunchingBagGameController>("rm_PunchingBag", "spr_PunchingBagBackground"), HOOK(MiniPunchingBag_LoadParams), HOOK(MiniPunchingBag_Pause)},
        {"Gym_Rhythm", room<RhythmGameController>("rm_Rhythm", "spr_RhythmBackground"), HOOK(MiniRhythm_LoadParams), HOOK(MiniRhythm_Pause)},
        {"Gym_MakeCocktail", room<MakeCocktailController>("rm_MakeCocktail", "spr_MakeCocktailBackground"), HOOK(MiniMakeCocktail_LoadParams), HOOK(MiniMakeCocktail_Pause)},
        {"Toilet_BeerJump", room<BeerJumpGameController>("rm_BeerJump", "spr_BeerJumpBackground"), HOOK(MiniBeerJump_LoadParams), HOOK(MiniBeerJump_Pause)},
        {"Toilet_Alko2048", room<Alko2048GameController>("rm_Alko2048", "spr_Alko2048Background"), HOOK(MiniAlko2048_LoadParams), HOOK(MiniAlko2048_Pause)},
        {"Gym_ChinUp", room<ChinUpGameController>("rm_ChinUp", "spr_ChinUpBackground"), HOOK(MiniChinUp_LoadParams), HOOK(MiniChinUp_Pause)},
        {"Gym_BarbellCurlSt", room<BarbellCurlStGameController>("rm_BarbellCurlSt", "spr_BarbellCurlBackground"), HOOK(MiniBarbellCurlSt_LoadParams), HOOK(MiniBarbellCurlSt_Pause)},
        {"Gym_MilitaryPress", room<MilitaryPressGameController>("rm_MilitaryPress", "spr_MilitaryPressBackground"), HOOK(MiniMilitaryPress_LoadParams), HOOK(MiniMilitaryPress_Pause)},
        {"Gym_CatchProtein", room<CatchProteinController>("rm_CatchProtein", "spr_CatchProteinBackground"), HOOK(MiniCatchProtein_LoadParams), HOOK(MiniCatchProtein_Pause)},
        {"Toilet_Builder", room<BuilderGameController>("rm_Builder", "spr_BuilderBackground"), HOOK(MiniBuilder_LoadParams), HOOK(MiniBuilder_Pause)},
        {"Toilet_Ustawka", room<DriveGameController>("rm_Drive", "spr_DriveBackground"), HOOK(MiniUstawka_LoadParams), HOOK(MiniDrive_Pause)},
        {"Toilet_Burps", room<BurpsGameController>("rm_Burps", "spr_BurpsBackground"), HOOK(MiniBurps_LoadParams), HOOK(MiniBurps_Pause), HOOK(MiniBurps_Resume)},
        {"Toilet_Bar", room<BarController>("rm_Bar", "spr_BarBackground"), HOOK(MiniBar_LoadParams), HOOK(MiniBar_Pause)},
        {"Toilet_HillDrive", room<HillDriveGameController>("rm_HillDrive", "spr_HillDriveSky"), HOOK(MiniHillDrive_LoadParams), HOOK(MiniHillDrive_Pause)},
        {"Toilet_Snowfight", room<SnowfightGameController>("rm_Snowfight"), HOOK(MiniSnowfight_LoadParams), HOOK(MiniSnowfight_Pause)},
        {"Toilet_TobrikMan", room<TobrikManGameController>("rm_TobrikMan", "spr_TobrikManBackdrop"), HOOK(MiniTobrikMan_LoadParams), HOOK(MiniTobrikMan_Pause)},
    };
    // clang-format on
    return games;
}

} // namespace tobrik
