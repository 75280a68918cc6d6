#include "core/game_data.h"
#include "core/rooms.h"
#include "core/user_data.h"
#include "harness/shortcuts.h"
#include "support/game.h"

#include <algorithm>

#include <fmt/core.h>
#include <fmt/ranges.h>

using namespace tobrik;

namespace {

/// Where the game reads a file that it doesn't read at the start.
enum class Reader { Start, GymGames, Wardrobe, Cocktail, Maze };

struct BadFile {
    std::string name;
    Reader reader;
    std::string reported = ""; ///< What the log or the missing names must hold, if not the file's name.
};

/// Every kind of data file that the other tests don't already take away or garble. Either the log names it, or what
/// was not found.
const BadFile Files[] = {
    {"cfg_services.ini", Reader::Start},
    {"panels/layouts.ini", Reader::Start},
    {"panels/gridpanels.ini", Reader::GymGames},
    {"panels/gridpanels/games_gym.ini", Reader::GymGames},
    {"panels/wardrobe/tab_chest.ini", Reader::Wardrobe},
    {"model/wardrobe/chest.ini", Reader::Wardrobe},
    {"model/games/params.ini", Reader::Start},
    {"model/games/recipes.ini", Reader::Cocktail},
    {"model/games/tobrikman.map", Reader::Maze},
    {"model/achievements/info.ini", Reader::Start},
    {"skins/skins.ini", Reader::Start},
    {"sprites/index.ini", Reader::Start, "spr_PlayerAdult"},
    {"sounds/index.ini", Reader::Start},
    {"skeletons/spr_PlayerAdult.skeleton", Reader::Start, "spr_PlayerAdult"},
    {"fonts/text.otf", Reader::Start},
};

void goWhereItIsRead(Game& game, Reader reader) {
    switch (reader) {
    case Reader::Start: game.play("Gym_Run"); break;
    case Reader::GymGames: EXPECT_TRUE(harness::openLayout(game, "lo_grid_gym")); break;
    case Reader::Wardrobe: RoomSwitch(rm_Wardrobe); break;
    case Reader::Cocktail: game.play("Gym_MakeCocktail"); break;
    case Reader::Maze: game.play("Toilet_TobrikMan"); break;
    }
    game.wait(2);
    game.tapKey(Key::Back);
    game.wait(2);
}

constexpr std::string_view Garbage = "\xFF\xFE\x01[gene\n=\n]]\x80 rubbish";

} // namespace

TEST(BadData, AMissingOrGarbledFileIsLoggedAndPlayGoesOn) {
    for (const BadFile& file : Files) {
        for (bool garbled : {false, true}) {
            SCOPED_TRACE(file.name + (garbled ? " garbled" : " missing"));
            Game game;
            writeProfile(game, {AgeStage::Adult, 12, 340});
            garbled ? game.writeData(file.name, Garbage) : game.removeData(file.name);
            game.goHome();
            goWhereItIsRead(game, file.reader);
            const std::string name = file.reported.empty() ? file.name.substr(file.name.rfind('/') + 1) : file.reported;
            const auto missing = game.missing();
            EXPECT_TRUE(game.logged(name) || std::ranges::any_of(missing, [&](const std::string& entry) {
                            return entry.find(name) != entry.npos;
                        }));
            EXPECT_GE(userData->level, 12);
            EXPECT_GE(userData->money, 340);
        }
    }
}
