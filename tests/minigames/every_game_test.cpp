/*
 * Puts the games listed by AllGames through the same checks, with the bot that comes with the
 * entry playing them. A run is started by its tag, played for some seconds and ended by button,
 * back key or a trip to the background; the tests then read miniData, userData and the end panel.
 * They cover the pay, ending more than once and starting without parameters, and a last test
 * compares the list with the games that exist.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "minigames/all_games.h"
#include "minigames/games.h"
#include "minigames/run_controls.h"
#include "support/panels.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

// Googletest finds this by argument-dependent lookup, so it must stay out of the unnamed namespace
// below.
void PrintTo(const GameUnderTest& game, std::ostream* out) {
    *out << game.tag;
}

namespace {

using Names = std::vector<std::string>;

constexpr const char* ParamsFile = "model/games/params.ini";
constexpr int LongestRun = 180; ///< In seconds. A bot that lasts this long gives up.

enum class Ending { Button, BackKey, Background };

void askToEnd(Game& game, Ending ending) {
    if (ending == Ending::BackKey)
        game.tapKey(Key::Back);
    else if (ending == Ending::Background)
        game.away(1);
    else if (const auto* button = first<BtnMiniEnd>())
        game.tap(*button);
}

bool showsEndPanel() {
    return count<GridController>() == 1 && panelName() == "lo_mini_end";
}

class EveryGame : public testing::TestWithParam<GameUnderTest> {
protected:
    const std::string& tag = GetParam().tag;
};

TEST_P(EveryGame, PaysAFairPlayer) {
    Game game;
    game.startAsAdult();
    game.play(tag);

    const auto bot = GetParam().makeBot();
    double played = 0;
    std::vector<int> instances;
    while (miniData->isRunning() && played < LongestRun) {
        // Sampled before the bot plays, so the list has an entry as soon as the run has started at
        // all; back() below relies on that.
        instances.push_back(count<Instance>());
        played += bot->playFor(game, 1);
    }
    askToEnd(game, Ending::BackKey);
    game.wait(1);

    const MiniData& run = *miniData;
    // For example, 96 coins in 180 s are 32 a minute; the accepted range is 20 to 44.
    const double coinsAMinute = run.coinsEarned * 60 / played;
    fmt::print("{}: {:.0f} s, score {}, {} coins and {} experience; a minute pays {:.0f} and {:.0f}\n", tag, played,
               run.scoreCurrent, run.coinsEarned, run.expEarned, coinsAMinute, run.expEarned * 60 / played);
    EXPECT_GE(played, 10);
    EXPECT_NEAR(coinsAMinute, 32, 12);
    EXPECT_GT(run.expEarned, 0);
    EXPECT_GE(userData->money, run.coinsEarned);
    EXPECT_EQ(userData->gameScores[tag], run.scoreCurrent);
    EXPECT_TRUE(showsEndPanel());
    EXPECT_EQ(game.missing(), Names{});

    // Rounded up, so even a single sample has a first half: five samples give three.
    const auto halfway = instances.begin() + (instances.size() + 1) / 2;
    EXPECT_LE(instances.back(), *std::max_element(instances.begin(), halfway) * 1.4 + 10) << "instances pile up";
}

TEST_P(EveryGame, EndsOnceHoweverItIsAsked) {
    // In the countdown, if there is one, and in play.
    for (const double moment : {1, 7}) {
        for (const Ending ending : {Ending::Button, Ending::BackKey, Ending::Background}) {
            SCOPED_TRACE(fmt::format("ending {} after {} s", indexOf(ending), moment));
            Game game;
            game.startAsAdult();
            game.play(tag);
            const double energy = GetNeed(Need::Energy);
            GetParam().makeBot()->playFor(game, moment);
            ASSERT_TRUE(miniData->isRunning());

            // Lifts a finger the bot may have left on the screen, so that the button gets a tap of
            // its own.
            game.release();
            askToEnd(game, ending);
            if (ending == Ending::Background && GetParam().onReturn == OnReturn::GoesOn) {
                EXPECT_TRUE(miniData->isRunning());
                continue;
            }
            ASSERT_FALSE(miniData->isRunning());
            const int score = miniData->scoreCurrent;

            for (const Ending again : {Ending::Button, Ending::BackKey, Ending::Background})
                askToEnd(game, again);
            game.wait(8);
            EXPECT_TRUE(showsEndPanel());
            EXPECT_GT(miniData->valNeedDec, 0);
            // Exact equality shows that the cost was taken once, however often the end was asked
            // for.
            EXPECT_EQ(GetNeed(Need::Energy), energy - miniData->valNeedDec);
            if (const auto* label = first<MiniScore>(); label && label->txtScore) {
                // A negative score is compared as 0.
                EXPECT_LE(*label->txtScore, std::max(score, 0)) << "it played on behind the panel";
            }
        }
    }
}

TEST_P(EveryGame, RunsOnItsDefaults) {
    for (const bool hasFile : {true, false}) {
        SCOPED_TRACE(hasFile ? "without its section" : "without the file");
        Game game;
        hasFile ? game.writeData(ParamsFile, "[Another_Game]\n") : game.removeData(ParamsFile);
        game.startAsAdult();
        game.play(tag);
        GetParam().makeBot()->playFor(game, 15);
        askToEnd(game, Ending::BackKey);

        EXPECT_TRUE(showsEndPanel());
        // A missing file is reported once; a file that merely lacks the section is not reported.
        EXPECT_EQ(game.missing().size(), hasFile ? 0 : 1) << testing::PrintToString(game.missing());
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(AllGames()), [](const auto& info) { return info.param.tag; });

TEST(MiniGames, EachHasABot) {
    const std::vector<GameUnderTest> tested = AllGames();
    // Exactly one, so a game listed twice fails as well as one left out.
    for (const MiniGame& game : MiniGames())
        EXPECT_EQ(std::ranges::count(tested, game.tag, &GameUnderTest::tag), 1) << game.tag;
}

} // namespace

} // namespace tobrik
