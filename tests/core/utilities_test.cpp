/*
 * Checks small helpers for text, colours, numbers, dates, logs and drawing, mostly at edges where
 * a simple version goes wrong. The first tests call plain functions; the logging test builds its
 * own Game to set the clock, and the drawing tests use the fixture's game, started by
 * game.step(0).
 */
#include "core/colours.h"
#include "core/dates.h"
#include "core/draw_text.h"
#include "core/log.h"
#include "core/nine_slice.h"
#include "core/strings.h"
#include "core/values.h"
#include "support/game.h"

using namespace tobrik;

namespace {

using Texts = std::vector<std::string>;
using DrawingHelpersTest = GameTest;

} // namespace

TEST(Utilities, SplittingKeepsEmptyPartsAndMergingUndoesIt) {
    const std::pair<std::string, Texts> cases[] = {{"a||b", {"a", "", "b"}}, {"|", {"", ""}}, {"", {""}}, {"a", {"a"}}};
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(string_split(text), parts);
        EXPECT_EQ(string_merge(parts), text);
    }
    EXPECT_EQ(string_split("a||b", "||"), Texts{"a||b"});
}

TEST(Utilities, ColoursAreWrittenRedFirst) {
    // The hash is optional and a leading alpha pair is dropped. FF, 80, 00 becomes 0x0080FF, with
    // red in the lowest byte.
    for (const char* text : {"#FF8000", "ff8000", "#12FF8000"})
        EXPECT_EQ(hex_to_color(text).bgr, 0x0080FFu) << text;
    EXPECT_EQ(rgb_to_bgr(Colour{0x77123456}).bgr, 0x563412u);
}

TEST(Utilities, NumbersAndDatesAtTheirEdges) {
    // With the limits the wrong way round, the last one wins.
    EXPECT_EQ(minmax(5, 10, 0), 0);
    EXPECT_EQ(roundToInt(-1e99), std::numeric_limits<int>::min());
    EXPECT_EQ(vec2_direction({0, 0}, {0, -10}), 90);
    // Day 25569 is 1 January 1970, so one day later is 25570.
    EXPECT_EQ(date_gms(SecondsPerDay), 25570);
    EXPECT_EQ(date_unix(date_gms(1'781'006'399)), 1'781'006'399);
}

TEST(Logging, EachRunOfADayGetsItsOwnFileAndKeepsItPastMidnight) {
    Game game({.clock = engine::toUnixTime({2027, 3, 5, 7, 4, 9})});
    for (const char* file : {"logs/log_20270305_0.txt", "logs/log_20270305_1.txt"}) {
        game.kill();
        game.step(0);
        isDebugLog = true;
        LogDebug("run {}", 1);
        EXPECT_EQ(readLines(engine::workingPath(file)), Texts{"2027/03/05 07:04:09 | run 1"});
    }
    game.away(SecondsPerDay);
    LogDebug("late");
    EXPECT_EQ(readLines(engine::workingPath("logs/log_20270305_1.txt"))->back(), "2027/03/06 07:04:09 | late");
}

TEST_F(DrawingHelpersTest, ASizeSelectsTheNearestFont) {
    game.step(0);
    // 48 lies midway between 40 and 56 and takes the smaller; 100 gets 40 rather than 96.
    for (const auto& [asked, used] : {std::pair{30, 32}, {8, 16}, {48, 40}, {56, 56}, {96, 96}, {100, 40}})
        EXPECT_EQ(TextFont(asked).size, used) << asked;
}

TEST_F(DrawingHelpersTest, CurvedTextKeepsAPolishLetterWhole) {
    struct Arc : Instance {
        void onDraw(Canvas& canvas) override { draw_text_curved(canvas, {360, 640}, "żuć", 100, 90, 90); }
    };
    game.step(0);
    create<Arc>();
    game.step();
    // The first and last letters take two bytes each in UTF-8, so drawing byte by byte would break
    // them.
    for (const char* letter : {"ż", "u", "ć"})
        EXPECT_TRUE(game.shows(letter)) << letter;
}

TEST_F(DrawingHelpersTest, ANineSliceFrameFillsItsSidesWithWholeCopies) {
    game.step(0);
    const Sprite cells = sprite_9slice_create(engine::paintSprite({0, 0, 61, 31}, [](Canvas&) {}));
    EXPECT_EQ(cells.frameCount(), 9);
    EXPECT_EQ(cells.size(), Vec2(20, 10));

    const NineSliceConfig config = sprite_9slice_config(cells, {111, 20});
    // The figures fit a width less one cell: 111 - 20 = 91 holds four whole 20s, and 91 / 4 rounds
    // to 23. At 39 only 19 is left, so no copy fits.
    EXPECT_EQ(config.repeats, Vec2(4, 1));
    EXPECT_EQ(config.copySize, Vec2(23, 10));
    EXPECT_DOUBLE_EQ(config.stretch.x, 1.2);
    EXPECT_EQ(sprite_9slice_config(cells, {39, 19}).repeats, Vec2(0, 0));
}
