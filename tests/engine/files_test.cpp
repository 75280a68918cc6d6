/*
 * Checks reading and writing under the game's folders, from plain files up to INI files and
 * protected maps, and the conversion of dates. Most tests write a file through the harness or
 * writeFile(), then read it back through the loader in question, often with damage put in between.
 */
#include "engine/ini.h"
#include "engine/records.h"
#include "harness/harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FilesTest : public testing::Test {
protected:
    void SetUp() override { game.step(0); }

    // The local zone is five hours behind UTC, given in seconds.
    harness::Harness game{{.localOffset = -5 * 3600, .rooms = {{"empty"}}}};
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(FilesTest, APathThatLeavesItsFolderIsRefused) {
    // Backslashes and a leading slash are accepted, and two dots inside a name are not a step up.
    ASSERT_TRUE(writeFile(workingPath("\\cache\\a..b.txt"), "kept"));
    EXPECT_EQ(readFile(workingPath("/cache/a..b.txt")), "kept");

    // The first two climb out and then head back for the file just written, so it is the climbing
    // that is refused, not a file that doesn't exist.
    for (const char* name : {"..\\working\\cache\\a..b.txt", "cache/../../working/cache/a..b.txt", "/etc/passwd"}) {
        EXPECT_FALSE(readFile(workingPath(name))) << name;
        EXPECT_FALSE(removeFile(workingPath(name))) << name;
    }
    EXPECT_FALSE(writeFile(workingPath("..\\escaped"), ""));
    // The data folder can't be written to through writeFile().
    EXPECT_FALSE(writeFile(dataPath("shipped"), ""));
    EXPECT_TRUE(game.logged("refused '..\\escaped'"));
}

TEST_F(FilesTest, LinesLoseAnyKindOfEnding) {
    game.writeData("lines.txt", "one\r\ntwo\n\nfour");
    EXPECT_EQ(readLines(dataPath("lines.txt")), (Texts{"one", "two", "", "four"}));
}

TEST_F(FilesTest, AGarbledIniFileIsLoggedAndTheRestOfItRead) {
    // Quotes keep the blanks and the hash in a value. el_2 is left out, so numbered() stops there
    // and never reaches el_3.
    game.writeData("a.ini", "; note\n[b]\nel_0=\" x#y \"\nel_1=\nel_3=z\nrubbish\n[a]\nn= +7.5\nbad=7x\nhuge=1e99\n");
    const auto ini = IniFile::load(dataPath("a.ini"));
    ASSERT_TRUE(ini);
    EXPECT_TRUE(game.logged("'a.ini' is garbled at line 6"));
    EXPECT_EQ(ini->sections(), (Texts{"b", "a"}));
    EXPECT_EQ(ini->numbered("b", "el_"), (Texts{" x#y ", ""}));
    EXPECT_EQ(ini->number("a", "n"), 7.5);
    // "7x" is not taken as 7: the fallback is returned. A number too large for an int is held at
    // the largest one.
    EXPECT_EQ(ini->number("a", "bad", -1), -1);
    EXPECT_EQ(ini->integer("a", "huge"), std::numeric_limits<int>::max());

    ASSERT_TRUE(ini->save(workingPath("a.ini")));
    EXPECT_EQ(IniFile::load(workingPath("a.ini"))->text("b", "el_0"), " x#y ");
}

TEST_F(FilesTest, AProtectedMapComesBackWholeOrNotAtAll) {
    const RecordMap map = {{"coins", 12.5}, {"name", "żółć"}, {"inner", serialise(RecordMap{{"a", 1.0}})}};
    const Path path = workingPath("map.dat");
    ASSERT_TRUE(saveProtectedMap(path, map));
    EXPECT_EQ(loadProtectedMap(path), map);

    const std::string whole = *readFile(path);
    // Tries a flipped bit in each byte and a cut at each length, including an empty file, so no
    // part of the format may go unchecked.
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string flipped = whole;
        flipped[index] ^= 1;
        for (const std::string& damaged : {flipped, whole.substr(0, index)}) {
            ASSERT_TRUE(writeFile(path, damaged));
            EXPECT_FALSE(loadProtectedMap(path)) << "at byte " << index;
        }
    }
}

TEST_F(FilesTest, DatesConvertInBothZonesAndCarryOver) {
    // 30 February carries over: 2028 is a leap year, so it becomes 1 March, 1:30 UTC, which five
    // hours earlier is still 29 February, 20:30.
    const UnixTime leapNight = toUnixTime({2028, 2, 28 + 2, 1, 30, 0});
    EXPECT_EQ(toDateTime(leapNight), (DateTime{2028, 3, 1, 1, 30, 0}));
    EXPECT_EQ(toDateTime(leapNight, TimeZone::Local), (DateTime{2028, 2, 29, 20, 30, 0}));
    EXPECT_EQ(toUnixTime({2028, 2, 29, 20, 30, 0}, TimeZone::Local), leapNight);
}
