/*
 * These tests write or remove data files before the game's first step, let it start, and compare
 * what it holds in memory with what the files said. They cover the main settings, animation
 * crossfades and language files, first as whole files that are absent or unreadable and then value
 * by value. The last language test reads the shipped files instead of made-up ones.
 */
#include "core/gating.h"
#include "core/ini_values.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "harness/shortcuts.h"
#include "support/game.h"

#include <map>
#include <set>

using namespace tobrik;

namespace {

class ConfigTest : public GameTest {
protected:
    // The content must be in place before the first step, because that is when the game reads it.
    void startWith(const std::string& file, std::string_view content) {
        game.writeData(file, content);
        game.step(0);
    }
};

} // namespace

TEST(BadConfig, AMissingOrGarbledFileIsLoggedAndLosesNothing) {
    const std::pair<std::string, std::string> files[] = {
        {"cfg_main.ini", "InitParams: File 'cfg_main.ini' is missing"},
        {"cfg_anim.ini", "InitParams: File 'cfg_anim.ini' is missing"},
        {"lang\\common.lang", "InitParams: File 'lang\\common.lang' is missing"},
        {"lang\\pl_PL.lang", "InitParams: Missing pl_PL content"}};
    for (const auto& [file, message] : files) {
        for (bool garbled : {false, true}) {
            SCOPED_TRACE(file + (garbled ? " garbled" : " missing"));
            Game game;
            writeProfile(game, {AgeStage::Adult, 12, 340});
            // Without the configured language the built-in one is read.
            game.removeData("lang\\en_US.lang");
            garbled ? game.writeData(file, "\xFF\xFE\x01[gene\n=\n]]\x80 rubbish") : game.removeData(file);
            game.goHome();
            // A garbled file is reported by its name, a missing one by the message in the table.
            EXPECT_TRUE(game.logged(garbled ? file + "' is garbled" : message));
            EXPECT_EQ(userData->level, 12);
            EXPECT_EQ(userData->money, 340);
        }
    }
}

TEST_F(ConfigTest, WithoutTheMainFileANewBabyIsStillSetUpOnlyOnce) {
    game.removeData("cfg_main.ini");
    game.startAsBaby();
    EXPECT_FALSE(CheckIfBlocked(Need::Gym));
    EXPECT_EQ(gameData->defLang, "pl_PL");
    // 77 marks the profile: setting the baby up a second time would replace it.
    SetNeed(Need::Food, 77);
    SaveData();
    game.restart();
    EXPECT_EQ(GetNeed(Need::Food), 77);
}

TEST_F(ConfigTest, ValuesAreConvertedAndKeptWithinTheirBounds) {
    startWith("cfg_main.ini",
              "[general]\nsleepFadeTime=0.5\nneed-green=150\nneed-yellow=-5\nadsFreqMin=3\nadsFreqMax=1\n"
              "panelsFadeStr=0\ndefaultStyle=32|#FF8000|000080\n"
              "[sleep-reminder]\ndefaultLanguage=xx_XX\n"
              "[func-need-4]\nfuncA=0.5\nfuncB=2\nfuncC=90\n[func-need-3]\nfuncC=-5\n"
              "[block-map]\nN_GYM=01\nW_CLOTHES=011\nW_PLAYER=110\n"
              "[night-timers]\ntimer_0=30|-5\ntimer_1=0|5\ntimer_2=5|x\n");
    // The 0.5 from the file is converted to 31. `roomAnimTime` isn't in the file and has its
    // default.
    EXPECT_EQ(timeManager->sleepFadeTime, 31);
    EXPECT_EQ(timeManager->roomAnimTime, 19);
    // 150 ends at 1 and -5 at 0, the two ends of the range.
    EXPECT_EQ(gameData->needGreen, 1);
    EXPECT_EQ(gameData->needYellow, 0);
    // The minimum of 3 lies above the maximum of 1, and the minimum wins.
    EXPECT_EQ(gameData->adsFreq, 3);
    EXPECT_EQ(gameData->panelsFadeStr, 1);
    // Colours are accepted with or without the number sign.
    EXPECT_EQ(gameData->defaultStyle, (TextStyle{32, rgb(255, 128, 0), rgb(0, 0, 128)}));
    EXPECT_EQ(gameData->defLang, "pl_PL");

    // With factors 0.5, 2 and 90, an argument of 10 gives 0.5 * 100 + 2 * 10 + 90 = 160. For 0 the
    // same sum would be 90, but 100 is expected. The negative constant of the toilet need ends at
    // 1.
    EXPECT_EQ(GetNeedMax(Need::Respect, 10), 160);
    EXPECT_EQ(GetNeedMax(Need::Respect, 0), 100);
    EXPECT_EQ(GetNeedMax(Need::Toilet, 10), 1);

    // In the map a 1 opens a stage and a 0 blocks it, so 110 is stored as false, false, true.
    // N_GYM has two digits instead of three and blocks nothing.
    EXPECT_FALSE(CheckIfBlocked(Need::Gym));
    EXPECT_TRUE(CheckIfBlocked(Block::W_CLOTHES));
    EXPECT_EQ(gameData->blockMap[Block::W_PLAYER], (PerStage<bool>{false, false, true}));

    // Periods are written in minutes and kept in seconds: 30 becomes 1800, and 0 is raised to one
    // minute. The third timer has no number for its percentage, so it falls back to the default
    // and is logged.
    const auto& night = timeManager->config[DayPart::Night];
    EXPECT_EQ(night[Need::Food].period, 1800);
    EXPECT_EQ(night[Need::Food].percent, -5);
    EXPECT_EQ(night[Need::Energy].period, 60);
    EXPECT_TRUE(game.logged("night-timer_2 set to default"));
    EXPECT_TRUE(game.logged("Missing 'day-timers' section in 'cfg_main.ini' file"));
}

TEST_F(ConfigTest, ABadCrossfadeIsSkippedAndTheListEndsAtAGap) {
    startWith("cfg_anim.ini", "[animation_mix]\nmix_0=a|b\nmix_1=a|ALL|1.5\nmix_3=c|d|0.5\n");
    // mix_0 has no duration and is skipped, mix_1 is cut from 1.5 to 1, and mix_3 isn't reached
    // because mix_2 is missing.
    EXPECT_EQ(gameData->animMixEx, (NameMap<double>{{"a|ALL", 1}}));
}

TEST_F(ConfigTest, OnlyListedKeysThatTheLanguageHoldsAreLoaded) {
    game.writeData("lang\\common.lang", "[modules]\nel_0=\nel_1=a\n[a]\nel_0=held\nel_1=\nel_2=absent\nel_3=x#y\n");
    startWith("lang\\en_US.lang", "[a]\nheld=two#lines\nunlisted=no\nx#y=no\n");
    // An empty entry is passed over without ending the list: el_0 of the modules is empty, yet
    // el_1 is read. The key with a number sign in it is left out although both files have it.
    EXPECT_EQ(gameData->text, (NameMap<std::string>{{"a#held", "two#lines"}}));
    EXPECT_EQ(GetText("a#absent"), "undefined");
}

TEST_F(ConfigTest, BothLanguagesHoldExactlyTheListedTexts) {
    game.step(0);
    using Keys = std::map<std::string, std::set<std::string>>;
    const auto index = *IniFile::load(dataPath("lang\\common.lang"));
    Keys listed;
    for (const std::string& section : index.numbered("modules", "el_")) {
        const auto keys = index.numbered(section, "el_");
        listed[section].insert(keys.begin(), keys.end());
    }
    // With an empty index the loops below would check nothing and pass.
    EXPECT_GT(listed.size(), 10u);

    for (const std::string locale : {"en_US", "pl_PL"}) {
        const auto language = *IniFile::load(dataPath("lang\\" + locale + ".lang"));
        Keys held;
        for (const std::string& section : language.sections()) {
            const auto keys = language.keys(section);
            held[section].insert(keys.begin(), keys.end());
        }
        // Section by section, so that a failure names the few keys that differ.
        for (const auto& [section, keys] : listed) {
            // Indexing adds an empty set for a section that the language lacks, so its keys show
            // up as the difference. That can't upset the last loop, since such a section is
            // listed.
            EXPECT_EQ(held[section], keys) << locale << " [" << section << "]";
            for (const std::string& key : keys)
                EXPECT_NE(language.text(section, key), "") << locale << " " << section << "#" << key;
        }
        for (const auto& [section, keys] : held)
            EXPECT_TRUE(listed.contains(section)) << locale << " [" << section << "] is not in the index";
    }
}

TEST(IniValues, AColourIsReadRedFirstOnAndroidToo) {
    Game game({.device = engine::DeviceKind::Android});
    game.step(0);
    const IniFile ini = IniFile::parse("[a]\ncolour=#FF8000\n");
    // Read blue first, the same digits would give 0, 128, 255.
    EXPECT_EQ(ini_read_color(ini, "a", "colour", White), rgb(255, 128, 0));
    EXPECT_EQ(ini_read_color(ini, "a", "absent", engine::Red), engine::Red);
}
