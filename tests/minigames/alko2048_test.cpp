/*
 * Tests the 2048 game in two layers: first the board alone, then the controller that plays it in a
 * running game. The board tests write a row or column as a list of levels, where level n shows the
 * number 2 to the power n, so 0 is a tile with a 1. The controller tests enter the game, mostly
 * replace the random start with a known layout, swipe, and follow the state from Playing through
 * Sliding and Appearing back to Playing or on to Won or Lost. Time passes only when a test steps,
 * waits or sends input, which lets them count frames.
 */
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/texts.h"
#include "harness/fakes.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/alko2048/alko2048_game.h"
#include "support/game.h"

#include <fmt/ranges.h>

namespace tobrik {

namespace {

constexpr const char* ParamsFile = "model/games/params.ini";
// Zero would not do, as level 0 is a tile.
constexpr int E = -1; ///< An empty cell, in the tables below.

/// A board of one row, or of one column for the vertical directions, from its levels.
Alko2048Board lineOf(const std::vector<int>& levels, Direction direction) {
    // Cells are column first, then row. The list runs from left to right or from top to bottom,
    // whichever way the shift goes.
    const bool isRow = direction == Direction::Left || direction == Direction::Right;
    const int size = static_cast<int>(levels.size());
    Alko2048Board board(isRow ? size : 1, isRow ? 1 : size);
    for (int i = 0; i < size; ++i)
        if (levels[i] != E)
            board.setLevel(isRow ? BoardCell{i, 0} : BoardCell{0, i}, levels[i]);
    return board;
}

// Reads the cells in the board's own index order, which for a board of one line is the order
// lineOf took them in.
std::vector<int> levelsOf(const Alko2048Board& board) {
    std::vector<int> levels;
    for (int index = 0; index < board.cellCount(); ++index)
        levels.push_back(board.level(board.cellAt(index)).value_or(E));
    return levels;
}

TEST(Alko2048Board, SlidesCloseUpAndMergeEachPairOnce) {
    // A merge pays twice the level it makes: two 3s make a 4 and pay 8. Pairs form from the side
    // the tiles slide to, so three 0s leave 1, 0 to the left but 0, 1 to the right. A merged tile
    // does not merge again in the same shift: four 0s stop at 1, 1 and pay 2 + 2.
    const struct {
        std::vector<int> before;
        Direction direction;
        std::vector<int> after;
        int points;
    } cases[] = {
        // The numbers 2, 2, 4 make 4, 4; four 1s make 2, 2: each adds 4.
        {{1, 1, 2, E}, Direction::Left, {2, 2, E, E}, 4},  {{0, 0, 0, 0}, Direction::Left, {1, 1, E, E}, 4},
        {{0, 0, 0, E}, Direction::Left, {1, 0, E, E}, 2},  {{0, 0, 0, E}, Direction::Right, {E, E, 0, 1}, 2},
        {{E, 3, E, 3}, Direction::Right, {E, E, E, 4}, 8}, {{2, E, 2, 2}, Direction::Up, {3, 2, E, E}, 6},
        {{1, E, E, 0}, Direction::Down, {E, E, 1, 0}, 0},  {{E, E, 5}, Direction::Left, {5, E, E}, 0},
    };
    for (const auto& [before, direction, after, points] : cases) {
        SCOPED_TRACE(fmt::format("{} moved {}", fmt::join(before, " "), indexOf(direction)));
        Alko2048Board board = lineOf(before, direction);
        const Alko2048Board::Shift shift = board.shift(direction);
        EXPECT_TRUE(shift.changed);
        EXPECT_EQ(levelsOf(board), after);
        EXPECT_EQ(shift.points, points);
    }
}

TEST(Alko2048Board, TellsWhereEachTileWentAndWhichWereMerged) {
    Alko2048Board board = lineOf({E, 1, 0, 0}, Direction::Left);
    const Alko2048Board::Shift shift = board.shift(Direction::Left);
    // Destinations are listed by the cell a tile left. The 1 goes to column 0 and both 0s to
    // column 1; the empty first cell names itself.
    EXPECT_EQ(shift.destination, (std::vector<BoardCell>{{0, 0}, {0, 0}, {1, 0}, {1, 0}}));
    // This list goes by the cell arrived at: column 1 is marked because the two 0s met there, not
    // because the 1 started from it. The new 1 does not join the 1 beside it.
    EXPECT_EQ(shift.merged, (std::vector<bool>{false, true, false, false}));
}

TEST(Alko2048Board, ADryRunOrAShiftThatMovesNothingLeavesTheBoard) {
    Alko2048Board board = lineOf({0, 1, 2, 3}, Direction::Left);
    EXPECT_FALSE(board.shift(Direction::Left).changed);
    // The second argument asks for a dry run, which reports what would happen and leaves the tiles
    // alone.
    EXPECT_FALSE(board.shift(Direction::Right, true).changed);
    EXPECT_FALSE(board.shift(Direction::Up).changed) << "one row has nothing to compare across";

    Alko2048Board open = lineOf({0, E, 0, E}, Direction::Left);
    EXPECT_TRUE(open.shift(Direction::Left, true).changed);
    EXPECT_EQ(levelsOf(open), (std::vector<int>{0, E, 0, E}));
}

TEST(Alko2048Board, HasMovesWhileACellIsEmptyOrTwoNeighboursMatch) {
    Alko2048Board board(2, 2);
    EXPECT_TRUE(board.movesLeft());
    // Four different levels fill the board, so neither a gap nor a pair is left.
    for (const auto& [cell, level] : {std::pair{BoardCell{0, 0}, 0}, {{1, 0}, 1}, {{0, 1}, 2}, {{1, 1}, 3}})
        board.setLevel(cell, level);
    EXPECT_FALSE(board.movesLeft());
    board.setLevel({1, 1}, 1);
    EXPECT_TRUE(board.movesLeft()) << "one above the other";
    // A single filled cell has no neighbour to match.
    EXPECT_FALSE(lineOf({4}, Direction::Left).movesLeft());
}

TEST(Alko2048Board, PlacesInTheFirstFreeColumnFromTheStartAndThenTheFirstFreeRow) {
    Alko2048Board board(3, 2);
    // Column 2 is full from here on, so a start there has to go round to column 0.
    board.setLevel({2, 0}, 0);
    board.setLevel({2, 1}, 0);
    // Column 0 is free and the search keeps to the starting row, 1. The next call starts at that
    // same cell, now taken, and goes round to row 0.
    EXPECT_EQ(board.place(4, {2, 1}), (BoardCell{0, 1}));
    EXPECT_EQ(board.place(4, {0, 1}), (BoardCell{0, 0}));
    // Two tiles from the same start fill column 1, the last one with room.
    board.place(4, {1, 0});
    board.place(4, {1, 0});
    EXPECT_FALSE(board.hasEmptyCell());
    EXPECT_EQ(board.place(4, {0, 0}), std::nullopt);
}

TEST(Alko2048Board, NewTilesGrowWithTheHighestOnTheBoard) {
    Game game; // whose generator draws them
    game.step();
    // The levels lie on both sides of 7, from which on no more 0s are drawn.
    for (const int highest : {0, 3, 7, 9}) {
        std::map<int, int> drawn;
        for (int draw = 0; draw < 400; ++draw)
            ++drawn[DrawNewTile(highest, 10, 1024).level];
        SCOPED_TRACE(highest);
        // The map is sorted, so its last key is the highest level drawn; it must not pass what is
        // already on the board.
        EXPECT_LE(drawn.rbegin()->first, std::max(highest, 0));
        EXPECT_EQ(drawn.contains(0), highest < 7);
        // With the highest at 3 a 1 comes about one time in five.
        if (highest == 3) {
            // The product is about 0.713, so some 285 of the 400 draws should be 0s, and anything
            // from 245 to 325 passes.
            EXPECT_NEAR(drawn[0], 400 * (28. / 29) * (12. / 13) * (4. / 5), 40);
        }
    }
}

/// The game in play, with the board laid out as given: a level a cell, column by column.
class Alko2048 : public GameTest {
protected:
    // The parameters have to be written before the game is entered. The step gives the controller
    // its first frame.
    Alko2048GameController& enter(std::string_view params = "") {
        if (!params.empty())
            game.writeData(ParamsFile, params);
        game.startAsAdult();
        game.play("Toilet_Alko2048");
        game.step();
        return *first<Alko2048GameController>();
    }
    // Puts a new board of the same size in place of the old one, so the random starting tiles are
    // gone. The state and the move clock stay as they are.
    void layOut(Alko2048GameController& alko, const std::vector<std::pair<BoardCell, int>>& tiles) {
        Alko2048Board& board = alko.board();
        board = Alko2048Board(board.columns(), board.rows());
        for (const auto& [cell, level] : tiles)
            board.setLevel(cell, level);
    }
    /// Presses in the board's middle and moves that far over three frames, without letting go.
    void swipeAndHold(const Alko2048GameController& alko, Vec2 by) {
        const Vec2 from = alko.boardArea().centre();
        game.press(from);
        for (const double part : {0.5, 1.0})
            game.move(from + by * part);
    }
    // Takes four frames with the release, which the test of the move clock relies on.
    void swipe(const Alko2048GameController& alko, Vec2 by) {
        swipeAndHold(alko, by);
        game.release();
    }
    int tiles(const Alko2048GameController& alko) const {
        const Alko2048Board& board = alko.board();
        int count = 0;
        for (int index = 0; index < board.cellCount(); ++index)
            count += board.level(board.cellAt(index)).has_value();
        return count;
    }
    // Waits for the end of both the slide and the appearing that follows it; false if that takes
    // over two seconds. The state may then be Playing, Won or Lost, so a test that cares must
    // check which.
    bool settles(const Alko2048GameController& alko) {
        return game.runUntil(
            [&] { return alko.state() != Alko2048State::Sliding && alko.state() != Alko2048State::Appearing; }, 2);
    }
};

TEST_F(Alko2048, StartsWithTwoOnesAndTheWholeMoveTime) {
    const Alko2048GameController& alko = enter();
    EXPECT_EQ(alko.state(), Alko2048State::Playing);
    EXPECT_EQ(tiles(alko), 2);
    EXPECT_EQ(alko.board().highest(), 0);
    // The clock already runs during the frames of entering, hence the small allowance.
    EXPECT_GT(alko.moveTimeLeft(), alko.moveTime() - 3);
    EXPECT_TRUE(game.shows("0"));
    EXPECT_FALSE(game.shows("Score 0")) << "the label shows the number alone";
}

TEST_F(Alko2048, ASwipeMustGoFarEnoughAndMakesOneMoveAPress) {
    Alko2048GameController& alko = enter();
    layOut(alko, {{{1, 1}, 0}, {{2, 2}, 0}});
    const Vec2 range = alko.swipeRange();

    // Not quite far enough is nothing, and 45 degrees is vertical. The finger's path is in whole pixels of the
    // display, which these distances are.
    ASSERT_NEAR(range.x, 60, 1);
    // Short of the range of 60 along one axis. The next is a diagonal of about 56.6, which is
    // short as well.
    swipe(alko, {55, 0});
    swipe(alko, {-40, 40});
    EXPECT_EQ(alko.state(), Alko2048State::Playing);
    EXPECT_EQ(alko.board().level({1, 1}), 0);
    // Neither part reaches 60, but the diagonal is about 70.7: the length of the whole path
    // counts.
    swipe(alko, {50, 50});
    EXPECT_EQ(alko.state(), Alko2048State::Sliding);
    ASSERT_TRUE(settles(alko));
    // Nothing else lies in column 1, so the tile slides from row 1 to the last row.
    EXPECT_EQ(alko.board().level({1, 3}), 0) << "it went down";

    // Held after its move, and moved on, the finger makes no second one; pressed again, it does.
    swipeAndHold(alko, {range.x * 1.5, 0});
    EXPECT_EQ(alko.state(), Alko2048State::Sliding);
    ASSERT_TRUE(settles(alko));
    // The finger is still down and now three ranges to the other side, far enough for a move if
    // this press had one left.
    game.move(alko.boardArea().centre() + Vec2(-range.x * 3, 0));
    game.step(10);
    EXPECT_EQ(alko.state(), Alko2048State::Playing);
    game.release();
    swipe(alko, {-range.x * 1.5, 0});
    EXPECT_EQ(alko.state(), Alko2048State::Sliding);
}

TEST_F(Alko2048, ASwipeThatMovesNothingChangesNothing) {
    Alko2048GameController& alko = enter();
    // Both tiles already lie in the bottom left corner and differ in level, so neither down nor
    // left can move or merge them.
    layOut(alko, {{{0, 3}, 0}, {{1, 3}, 1}});
    game.step(30);
    const int timeLeft = alko.moveTimeLeft();
    const int clicks = game.fakes().mixer.timesPlayed(ClickSound);
    swipe(alko, {0, alko.swipeRange().y * 2});
    swipe(alko, {-alko.swipeRange().x * 2, 0});
    EXPECT_EQ(alko.state(), Alko2048State::Playing);
    EXPECT_EQ(tiles(alko), 2);
    // Two swipes of four frames each: the clock ran on through them and was not set back, as no
    // move was made.
    EXPECT_EQ(alko.moveTimeLeft(), timeLeft - 8);
    EXPECT_EQ(game.fakes().mixer.timesPlayed(ClickSound), clicks);
}

TEST_F(Alko2048, AMergePoursBothTilesIntoOneThatFadesInOverThem) {
    // A starting scale below 1 acts as 1.
    Alko2048GameController& alko = enter("[Toilet_Alko2048]\ntimeTileShift=0.2\ntimeTileMerge=0.3\n"
                                         "tileMergeScaleMin=0.5\ntileMergeScaleMax=1.5\n");
    // The gap between them makes one tile slide two columns while the other stays, and they meet
    // in column 0.
    layOut(alko, {{{0, 0}, 2}, {{2, 0}, 2}});
    swipe(alko, {-alko.swipeRange().x * 1.2, 0});
    EXPECT_TRUE(audio().isPlaying("snd_BottlesMerge"));
    // Slides are indexed by the cell a tile starts from, and the target is the place where it will
    // rest.
    EXPECT_EQ(alko.slides()[alko.board().indexOf({2, 0})].target, alko.restPosition({0, 0}));
    EXPECT_EQ(alko.slides()[alko.board().indexOf({1, 1})].speed, Vec2{}) << "no tile, no speed";

    ASSERT_TRUE(game.runUntil([&] { return alko.state() == Alko2048State::Appearing; }, 1));
    // Appearances are indexed by the cell where the tile ends up, here {0, 0}. The reference is
    // read again on later frames to follow the animation.
    const MiniAlko2048_TileAnim& merged = alko.appearances()[0];
    EXPECT_TRUE(merged.appears);
    EXPECT_EQ(merged.level, 3);
    EXPECT_LT(merged.opacity, 0.2);
    EXPECT_NEAR(merged.scale, 1, 0.01);
    EXPECT_EQ(alko.slides()[alko.board().indexOf({2, 0})].position, alko.restPosition({0, 0}))
        << "the two stay beneath it";
    // The scale swells and goes back within the animation, so its peak has to be gathered frame by
    // frame.
    double largest = 0;
    while (alko.state() == Alko2048State::Appearing) {
        largest = std::max(largest, merged.scale);
        game.step();
    }
    EXPECT_NEAR(largest, 1.5, 0.1);
    // Two tiles became one, and the move brought a new one.
    EXPECT_EQ(tiles(alko), 2);
    // The merge made level 3, which pays twice that.
    EXPECT_EQ(first<MiniScore>()->txtDescription, "6");
}

TEST_F(Alko2048, TheTopLevelWinsAndATapThenEndsTheRun) {
    Alko2048GameController& alko = enter();
    // Two 9s make a 10, the tile with 1024 on it.
    layOut(alko, {{{0, 3}, 9}, {{1, 3}, 9}});
    swipe(alko, {-alko.swipeRange().x * 2, 0});
    ASSERT_TRUE(settles(alko));
    EXPECT_EQ(alko.state(), Alko2048State::Won);
    EXPECT_TRUE(audio().isPlaying("snd_Alko2048Victory"));
    game.step();
    EXPECT_TRUE(game.shows(GetText("t_2048#victory")));

    // The numbers may still be looked at; that ends nothing.
    game.tap(alko.helpButtonPosition());
    EXPECT_TRUE(alko.showsNumbers());
    EXPECT_TRUE(game.shows("1024"));
    game.tap(alko.boardArea().centre());
    EXPECT_TRUE(miniData->isRunning()) << "while they linger";
    // The numbers stay for half a second after the button is let go, and until then a tap does not
    // end the run.
    game.wait(0.5);
    game.tap(alko.boardArea().centre());
    EXPECT_FALSE(miniData->isRunning());
    // One merge into level 10 pays 20.
    EXPECT_EQ(miniData->scoreCurrent, 20);
}

TEST_F(Alko2048, RunningOutOfTimeLosesEvenWhileTheNumbersAreShown) {
    Alko2048GameController& alko = enter();
    // The button is held down through the loss: showing the numbers must not stop the clock.
    game.press(alko.helpButtonPosition());
    EXPECT_TRUE(game.runUntil([&] { return alko.state() == Alko2048State::Lost; }, 5.1));
    EXPECT_TRUE(alko.showsNumbers());
    EXPECT_TRUE(audio().isPlaying(RefuseSound));
    game.release();
    // At 60 frames a second this is two thirds of a second, past the half second for which the
    // numbers linger.
    game.step(40);
    EXPECT_FALSE(alko.showsNumbers()) << "half a second after letting go";
    EXPECT_TRUE(game.shows(GetText("t_2048#lose")));
    EXPECT_TRUE(miniData->isRunning());
    game.tap({360, 1100});
    EXPECT_FALSE(miniData->isRunning());
}

TEST_F(Alko2048, ABoardWithoutMovesLosesOnceTheNewTileHasAppeared) {
    Alko2048GameController& alko = enter("[Toilet_Alko2048]\ngridRows=1\ngridCols=3\ntileRange=10\n"
                                         "timeTileShift=0.1\ntimeTileMerge=0.1\n");
    // To the right the row becomes empty, 5, 4. The new tile has just column 0 to go to, which
    // fills the board, so the loss can be told only after it has been placed.
    layOut(alko, {{{0, 0}, 5}, {{1, 0}, 4}});
    swipe(alko, {alko.swipeRange().x * 1.5, 0});
    EXPECT_EQ(alko.state(), Alko2048State::Sliding);
    ASSERT_TRUE(settles(alko));
    EXPECT_EQ(alko.state(), Alko2048State::Lost);
    EXPECT_TRUE(game.logged("TileNewRandom - Table is full."));
}

TEST_F(Alko2048, TheEndButtonFreezesTheBoardMidSlide) {
    // A slide of a whole second leaves time to press the end button while the tile is on its way.
    Alko2048GameController& alko = enter("[Toilet_Alko2048]\ntimeTileShift=1\n");
    layOut(alko, {{{3, 0}, 0}});
    swipe(alko, {-alko.swipeRange().x * 2, 0});
    ASSERT_EQ(alko.state(), Alko2048State::Sliding);
    game.tap(*first<BtnMiniEnd>());
    EXPECT_EQ(alko.state(), Alko2048State::Ended);
    // Clock and board are noted after the end, and must survive both a swipe and two seconds of
    // waiting.
    const int timeLeft = alko.moveTimeLeft();
    const std::vector<int> board = levelsOf(alko.board());
    swipe(alko, {alko.swipeRange().x * 2, 0});
    game.wait(2);
    EXPECT_EQ(alko.moveTimeLeft(), timeLeft);
    EXPECT_EQ(levelsOf(alko.board()), board);
}

TEST_F(Alko2048, BadParametersAreLoggedAndKeptInBounds) {
    // Each value breaks a bound: no rows, too many columns, a negative time, and a smallest tile
    // count above the largest.
    Alko2048GameController& alko = enter("[Toilet_Alko2048]\ngridRows=0\ngridCols=40\ntileRange=99\n"
                                         "timePerMove=-1\ntimeTileShift=0\ninitialTilesCountMin=5\n"
                                         "initialTilesCountMax=1\n");
    EXPECT_TRUE(game.logged("gridRows 0 is out of"));
    // Rows are raised to 1 and columns cut to 8.
    EXPECT_EQ(alko.board().rows(), 1);
    EXPECT_EQ(alko.board().columns(), 8);
    EXPECT_LE(alko.boardArea().width(), viewWidth());
    // Even with the two counts the wrong way round the board gets a tile to start with.
    EXPECT_GE(tiles(alko), 1);
    game.wait(1);
    EXPECT_EQ(alko.state(), Alko2048State::Lost) << "with no time for a move";
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

} // namespace

} // namespace tobrik
