/*
 * Plays the maze game on small maps written for the purpose and, further down, on the shipped
 * ones. The fixture's enter() writes the map and parameter files, starts the game and runs one
 * frame; a test then steers with swipe(), sets units on chosen cells with place() and runs frames
 * until a state is reached. Tests that hinge on a ghost place it themselves, with a timer long
 * enough to hold it there. The last tests check the shipped maps by a search from cell to cell, by
 * letting a bot play and by measuring the board.
 */
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "harness/fakes.h"
#include "minigames/bots/tobrik_man_bot.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/tobrik_man/tobrik_man_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

constexpr const char* MapFile = "model/games/tobrikman.map";
constexpr const char* ParamsFile = "model/games/params.ini";

// A corridor along the top, a door in the middle of the one below it, and the ghosts' house under the door.
constexpr const char* HouseMap = "set 9 6 2\n"
                                 "#########\n"
                                 "#P-----=#\n"
                                 "#.#####.#\n"
                                 "#-..V...#\n"
                                 "####X####\n"
                                 "#########\n";

/// Slow ghosts that wait long in the house, unless a test says otherwise.
constexpr const char* CalmParams = "[Toilet_TobrikMan]\nghostInitRespawn=100\nenergyzerTimer=2\nghostNextRespawn=3\n";

class TobrikMan : public GameTest {
protected:
    TobrikManGameController& enter(std::string_view maps = HouseMap, std::string_view params = CalmParams) {
        game.writeData(MapFile, maps);
        game.writeData(ParamsFile, params);
        game.startAsAdult();
        game.play("Toilet_TobrikMan");
        game.step();
        return *first<TobrikManGameController>();
    }
    // heroIndex() is an optional, so this needs a map with a hero on the board; once the end
    // button has emptied units() there is no hero to fetch.
    MiniTobrikMan_Unit& hero(TobrikManGameController& maze) { return maze.units().at(*maze.heroIndex()); }
    /// Swipes from the board's middle, over three frames.
    void swipe(const TobrikManGameController& maze, Direction direction) {
        const Vec2 from = maze.boardArea().centre();
        game.press(from);
        // The first move is 0.6 of the range, too short to count, and the second 1.2, just past
        // it. Taking the range from the maze keeps this true whatever the size of the board.
        game.move(from + StepOf(direction) * maze.swipeRange() * 0.6);
        game.move(from + StepOf(direction) * maze.swipeRange() * 1.2);
        game.release();
    }
    /// Puts a unit on a cell's middle, at rest.
    static void place(MiniTobrikMan_Unit& unit, MazeCell cell, UnitState state, double timer = 10) {
        // The velocity is cleared as well, so a test that wants the unit to move must set it after
        // this call.
        unit.cell = cell;
        unit.state = state;
        unit.timer = timer;
        unit.offset = unit.velocity = {};
    }
};

TEST_F(TobrikMan, ReadsEachMapWhateverItsLineEndingsAndPassesOverImpossibleHeaders) {
    // Text before the first header is nobody's; "p" is a start as "P" is; the second row is one short, so the cells
    // after it move up and the last one reads as a wall; the other headers are logged and their rows dropped.
    const std::string maps = "a note\r\n"
                             "set 5 4 0\r\n#####\r\n#p-=\r\n#-.##\n#####\n"
                             "set x 4 0\r\n#####\r\n"
                             "set 5 0 1\n"
                             "set 5 101 0\n"
                             "set 99999 5 0\n"
                             "set 5 3\n"
                             "set 5 3 5000\n"
                             "set 4 3 0\n####\n#P-#\n####";
    TobrikManGameController& maze = enter(maps);
    // Of eight headers the first and the last are good; each of the other six breaks one rule and
    // is named in the log.
    ASSERT_EQ(maze.mapCount(), 2);
    for (const char* fault :
         {"'set x 4 0' is not three", "'set 5 0 1' gives no size", "'set 5 101 0' has more rows",
          "'set 99999 5 0' is too wide", "'set 5 3' is not three", "'set 5 3 5000' has a number of ghosts"})
        EXPECT_TRUE(game.logged(fault)) << fault;

    const TobrikManBoard& board = maze.board();
    ASSERT_EQ(board.columns(), 5);
    // Cells run on from row to row, five to a row. Row 1 brings four characters, so the # that
    // opens the next line lands at (4, 1) and its dot at (0, 2). The 19 characters fill cells 0 to
    // 18, and cell 19, which is (4, 3), becomes a wall.
    const std::vector<std::pair<MazeCell, CellCode>> cells = {
        {{1, 1}, CellCode::Start}, {{2, 1}, CellCode::Dot},  {{3, 1}, CellCode::Energiser},
        {{4, 1}, CellCode::Wall},  {{0, 2}, CellCode::Dot},  {{1, 2}, CellCode::Floor},
        {{4, 3}, CellCode::Wall},  {{2, 3}, CellCode::Wall}, {{3, 2}, CellCode::Wall}};
    for (const auto& [cell, code] : cells)
        EXPECT_EQ(board.at(cell), code) << cell.column << ", " << cell.row;
    EXPECT_EQ(maze.dotsLeft(), 2);

    // The last map ends without a line ending, and keeps its last wall.
    const TobrikManMap last = MiniTobrikMan_ReadMaps({"set 4 3 0", "####", "#P-#", "####"}, 100)[0];
    EXPECT_EQ(last.cells, "####"
                          "#P-#"
                          "####");
}

TEST(TobrikManMaps, WithoutAMapTheRunEndsAtOnce) {
    for (const char* maps : {"missing", "", "#####\n#P-.#\n", "set 5 3\n"}) {
        SCOPED_TRACE(maps);
        Game fresh;
        if (std::string_view(maps) == "missing")
            fresh.removeData(MapFile);
        else
            fresh.writeData(MapFile, maps);
        fresh.startAsAdult();
        fresh.play("Toilet_TobrikMan");
        fresh.step();
        EXPECT_FALSE(miniData->isRunning());
        EXPECT_EQ(miniData->scoreCurrent, 0);
        EXPECT_EQ(first<TobrikManGameController>()->state(), TobrikManState::Ended);
    }
}

TEST_F(TobrikMan, ASwipeTurnsHimAtOnceOrAtTheNextMiddleOfACell) {
    TobrikManGameController& maze = enter();
    swipe(maze, Direction::Up);
    EXPECT_TRUE(game.logged("Passage blocked"));
    EXPECT_EQ(maze.heroDirection(), std::nullopt);

    swipe(maze, Direction::Right);
    EXPECT_EQ(maze.heroDirection(), Direction::Right);
    EXPECT_TRUE(audio().isPlaying("snd_TobrikManBass"));
    // Back the other way waits for the next middle; the way he goes already forgets it.
    swipe(maze, Direction::Left);
    EXPECT_EQ(maze.bufferedTurn(), Direction::Left);
    swipe(maze, Direction::Right);
    EXPECT_EQ(maze.bufferedTurn(), std::nullopt);
    swipe(maze, Direction::Left);
    const MazeCell cell = hero(maze).cell;
    ASSERT_TRUE(game.runUntil([&] { return maze.heroDirection() == Direction::Left; }, 1));
    EXPECT_EQ(hero(maze).offset, Vec2{});
    EXPECT_LE(std::abs(hero(maze).cell.column - cell.column), 1);

    // Left, then down at the corner, where the way opens: the turn waits at each middle until then.
    swipe(maze, Direction::Down);
    // In the top corridor the way down is open just at columns 1 and 7, so heading left he has to
    // carry the stored turn as far as column 1.
    ASSERT_TRUE(game.runUntil([&] { return maze.heroDirection() == Direction::Down; }, 3));
    EXPECT_EQ(hero(maze).cell, (MazeCell{1, 1}));
}

TEST_F(TobrikMan, ALongFrameNeverCarriesAUnitThroughAWall) {
    std::string alone = HouseMap;
    // The header's nine characters are replaced to ask for no ghosts, so that nothing but the wall
    // can stop him.
    alone.replace(0, 9, "set 9 6 0");
    TobrikManGameController& maze = enter(alone);
    swipe(maze, Direction::Right);
    // Three seconds in a single update, in which he must still visit the cells one by one. From
    // column 1 he eats the five dots in columns 2 to 6 and the can at 7, and rests there; the dot
    // at (1, 3) is the one left.
    maze.MiniTobrikMan_UnitsHandle(3);
    EXPECT_EQ(hero(maze).cell, (MazeCell{7, 1}));
    EXPECT_EQ(hero(maze).offset, Vec2{});
    EXPECT_EQ(maze.heroDirection(), std::nullopt);
    EXPECT_EQ(maze.dotsLeft(), 1) << "every dot on the way";
}

TEST_F(TobrikMan, GhostsLeaveTheHouseThroughTheDoorOneAfterAnother) {
    TobrikManGameController& maze = enter(HouseMap, "[Toilet_TobrikMan]\nghostInitRespawn=2\n");
    const auto ghost = [&](int number) -> MiniTobrikMan_Unit& { return maze.units().at(1 + number); };
    EXPECT_EQ(ghost(0).state, UnitState::InHouse);
    // The waits are spaced by ghostInitRespawn: ghost 0 leaves within 0.6 seconds, and ghost 1
    // starts with about half a second plus 2.
    EXPECT_NEAR(ghost(1).timer, 2.5, 0.1);
    EXPECT_EQ(ghost(1).look, 1);
    ASSERT_TRUE(game.runUntil([&] { return ghost(0).state == UnitState::Leaving; }, 0.6));
    ASSERT_TRUE(game.runUntil([&] { return ghost(0).state == UnitState::Roaming; }, 3));
    EXPECT_EQ(maze.board().at(ghost(0).cell), CellCode::Door);
    EXPECT_EQ(ghost(1).state, UnitState::InHouse);
    ASSERT_TRUE(game.runUntil([&] { return ghost(1).state == UnitState::Roaming; }, 4));

    // Once out, the door holds them.
    game.wait(3);
    // The house is row 4. The door in row 3 lets them out but not back in, so neither ghost may be
    // found below it.
    for (const int number : {0, 1})
        EXPECT_LE(ghost(number).cell.row, 3);
}

TEST_F(TobrikMan, ACanOfDrinkFrightensTheGhostsOutsideTheHouseAndASecondOneStartsAgain) {
    TobrikManGameController& maze = enter(HouseMap, std::string(CalmParams) + "scoreBaseEnergy=5\n");
    // These are references into the list of units, kept across many frames, so the test must not
    // go on past the end of the run, when that list is emptied.
    MiniTobrikMan_Unit& roaming = maze.units()[1];
    MiniTobrikMan_Unit& home = maze.units()[2];
    place(roaming, {1, 3}, UnitState::Roaming);
    place(home, {4, 4}, UnitState::InHouse, 50);
    place(hero(maze), {5, 1}, UnitState::Playing, 0);
    swipe(maze, Direction::Right);
    ASSERT_TRUE(game.runUntil([&] { return roaming.state == UnitState::Frightened; }, 1));
    EXPECT_EQ(home.state, UnitState::InHouse);
    EXPECT_EQ(maze.board().at({7, 1}), CellCode::Floor);
    EXPECT_TRUE(audio().isPlaying("snd_Gym_6"));
    EXPECT_FALSE(audio().isPlaying("snd_TobrikManBass"));
    // The dot at (6, 1) gives 1 and the can at (7, 1) gives 5; the dot on the cell where he was
    // put down doesn't count.
    EXPECT_EQ(maze.score(), 6) << "a dot and the can";
    EXPECT_GT(maze.dotsLeft(), 0) << "cans don't count";

    // The fright runs out, with a flash in its last second, and the bass comes back.
    game.wait(1.5);
    // About half a second of fright is left now. A new can is set under him and one update is run
    // by hand to eat it; the timer must start again at 2, where adding up would give about 2.5.
    maze.board().set({7, 1}, CellCode::Energiser);
    hero(maze).cell = {7, 1};
    hero(maze).velocity = {1, 0};
    maze.MiniTobrikMan_UnitsHandle(1.0 / 60);
    EXPECT_NEAR(roaming.timer, 2, 0.05) << "a second can";
    ASSERT_TRUE(game.runUntil([&] { return roaming.state != UnitState::Frightened; }, 2.1));
    EXPECT_EQ(roaming.state, UnitState::Roaming);
    EXPECT_TRUE(audio().isPlaying("snd_TobrikManCalm"));
    EXPECT_TRUE(audio().isPlaying("snd_TobrikManBass"));
}

TEST_F(TobrikMan, AFrightenedGhostIsEatenAndAnyOtherCatchesHim) {
    TobrikManGameController& maze = enter(HouseMap, std::string(CalmParams) + "scoreBaseGhost=20\n");
    MiniTobrikMan_Unit& first = maze.units()[1];
    place(first, {4, 1}, UnitState::Frightened);
    first.velocity = {-maze.ghostSpeed(), 0};
    place(maze.units()[2], {4, 4}, UnitState::InHouse, 50);
    swipe(maze, Direction::Right);
    ASSERT_TRUE(game.runUntil([&] { return maze.state() == TobrikManState::Frozen; }, 1));
    EXPECT_EQ(first.state, UnitState::Eaten);
    EXPECT_GE(maze.score(), 20);
    const Vec2 frozenAt = hero(maze).offset;
    game.wait(1);
    EXPECT_EQ(hero(maze).offset, frozenAt) << "nothing moves while he eats";
    ASSERT_TRUE(game.runUntil([&] { return maze.state() == TobrikManState::Playing; }, 0.6));
    // The eaten ghost is back on the spawn cell as soon as play resumes, and waits
    // ghostNextRespawn, 3 seconds, before he can leave again.
    EXPECT_EQ(first.cell, (MazeCell{4, 4}));
    EXPECT_EQ(first.state, UnitState::InHouse);
    EXPECT_NEAR(first.timer, 3, 0.05);

    // A roaming ghost that comes into his cell catches him, but not in debug mode.
    ASSERT_TRUE(game.runUntil([&] { return !maze.heroDirection(); }, 2));
    const MazeCell resting = hero(maze).cell;
    const auto comeRoaming = [&] {
        place(first, resting + MazeCell{-1, 0}, UnitState::Roaming);
        first.velocity = {maze.ghostSpeed(), 0};
    };
    isDebugMode = true;
    comeRoaming();
    // The result is kept and checked after the flag is reset: an ASSERT here would leave the test
    // with debug mode still on for those that follow.
    const bool met = game.runUntil([&] { return game.logged("MiniTobrikMan_PlayerCollision - "); }, 1);
    isDebugMode = false;
    EXPECT_TRUE(met);
    EXPECT_EQ(maze.state(), TobrikManState::Playing);
    EXPECT_EQ(hero(maze).state, UnitState::Playing);
    comeRoaming();
    ASSERT_TRUE(game.runUntil([&] { return maze.state() == TobrikManState::Frozen; }, 1));
    EXPECT_EQ(hero(maze).state, UnitState::Caught);
    EXPECT_EQ(hero(maze).look, 2) << "facing us";
    EXPECT_TRUE(audio().isPlaying("snd_MiniEnd_2"));
    // Caught, he stays frozen for up to 1.6 seconds; then the state is Lost for about another
    // second, with the run still going, before it ends.
    ASSERT_TRUE(game.runUntil([&] { return maze.state() == TobrikManState::Lost; }, 1.6));
    EXPECT_TRUE(miniData->isRunning());
    ASSERT_TRUE(game.runUntil([&] { return !miniData->isRunning(); }, 1.1));
    EXPECT_EQ(miniData->scoreCurrent, maze.score());
}

TEST_F(TobrikMan, TheLastDotBringsTheNextMapFasterAndWorthMoreAndTheMapsComeRound) {
    const std::string corridor = "set 5 3 0\n#####\n#P-=#\n#####\n";
    TobrikManGameController& maze =
        enter(corridor + "set 6 3 0\n######\n#P---#\n######\n" + corridor,
              "[Toilet_TobrikMan]\nplayerSpdBase=3\nplayerSpdIncr=1\nscoreBaseDot=1\nscoreMultiDot=1\n"
              "scoreBaseMap=10\nscoreMultiMap=5\n");
    const double tile = maze.tileSize();
    EXPECT_NEAR(maze.heroSpeed(), 3 * tile, 1e-9);
    const std::vector<int> expected = {1, 2, 3, 1, 2};
    int score = 0;
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(maze.mapNumber(), number);
        EXPECT_EQ(maze.board().columns(), expected[number - 1] == 2 ? 6 : 5);
        // Base 3 plus 1 for each map after the first, in tiles a second. The tile is asked for
        // anew, as its size may differ between maps of five and six columns.
        EXPECT_NEAR(maze.heroSpeed(), (2 + number) * maze.tileSize(), 1e-9);
        // Counted before the swipe, whose frames already move him.
        const int dots = maze.dotsLeft();
        swipe(maze, Direction::Right);
        ASSERT_TRUE(game.runUntil([&] { return maze.mapNumber() == number + 1; }, 3));
        // A dot is worth the map's number, and a cleared map 10 plus 5 for each one before it. Map
        // 1 has one dot: 1 + 10 = 11. Map 2 has three: 6 + 15 brings 32. Map 3 has one again: 3 +
        // 20 brings 55.
        score += dots * number + 10 + 5 * (number - 1);
        EXPECT_EQ(maze.score(), score) << "the can is left";
        EXPECT_EQ(maze.state(), TobrikManState::Ready);
        EXPECT_TRUE(audio().isPlaying("snd_TobrikManCleared"));
        game.step();
    }
}

TEST_F(TobrikMan, AnEatenDotDrawsItsRowAgainAndNoOther) {
    TobrikManGameController& maze = enter();
    std::vector<Sprite> before;
    for (int row = 0; row < maze.board().rows(); ++row)
        before.push_back(maze.rowPicture(row));
    swipe(maze, Direction::Right);
    const int dots = maze.dotsLeft();
    ASSERT_TRUE(game.runUntil([&] { return maze.dotsLeft() < dots; }, 1));
    // Row 1 is the corridor he starts in and the one row that has lost a dot, so its picture must
    // differ while the others stay the same.
    for (int row = 0; row < maze.board().rows(); ++row)
        EXPECT_EQ(maze.rowPicture(row) == before[row], row != 1) << row;
}

TEST_F(TobrikMan, TheEndButtonClearsTheBoardAwayOnce) {
    TobrikManGameController& maze = enter();
    swipe(maze, Direction::Right);
    game.tap(*first<BtnMiniEnd>());
    EXPECT_EQ(maze.state(), TobrikManState::Ended);
    EXPECT_TRUE(maze.units().empty());
    EXPECT_FALSE(maze.rowPicture(0));
    game.wait(1);
    EXPECT_EQ(std::ranges::count(game.logLines(), "MiniTobrikMan_DestroyGC()"), 1);
}

/// The cells reached from some cells through those that pass.
std::vector<MazeCell> reachable(const TobrikManBoard& board, std::vector<MazeCell> cells,
                                const std::function<bool(CellCode)>& passes) {
    // The list is both the result and the queue: cells found are added at its end and visited in
    // turn. It is walked by index because push_back may move the elements, which would break
    // iterators. A cell already listed isn't added again, so the walk ends.
    for (std::size_t next = 0; next < cells.size(); ++next)
        for (const MazeCell step : {MazeCell{0, -1}, MazeCell{-1, 0}, MazeCell{0, 1}, MazeCell{1, 0}}) {
            const MazeCell near = cells[next] + step;
            if (board.isInner(near) && passes(board.at(near)) && std::ranges::find(cells, near) == cells.end())
                cells.push_back(near);
        }
    return cells;
}

TEST(TobrikManMaps, InEveryShippedMazeEachDotCanBeReachedAndTheGhostsGetOut) {
    Game game;
    game.startAsAdult();
    const std::vector<TobrikManMap> maps = MiniTobrikMan_MapsImport(dataPath("model\\games\\tobrikman.map"), 1000);
    ASSERT_GE(maps.size(), 4);
    for (const TobrikManMap& map : maps) {
        // The second row names the map in a failure, as the first is nothing but wall.
        SCOPED_TRACE(map.cells.substr(map.columns, map.columns));
        const TobrikManBoard board(map);
        ASSERT_EQ(map.cells.size(), static_cast<std::size_t>(map.columns * map.rows)) << "every row whole";
        const std::vector<MazeCell> starts = board.cellsOf(CellCode::Start);
        const std::vector<MazeCell> spawns = board.cellsOf(CellCode::Spawn);
        ASSERT_EQ(starts.size(), 1);
        ASSERT_FALSE(spawns.empty());
        EXPECT_GE(map.ghosts, 1);

        // The door is closed to the hero but open to the ghosts, so two searches are needed; the
        // ghosts' one must reach his start, which shows that the house has a way out.
        const auto hero =
            reachable(board, starts, [](CellCode code) { return !isWall(code) && code != CellCode::Door; });
        for (const CellCode food : {CellCode::Dot, CellCode::Energiser})
            for (const MazeCell cell : board.cellsOf(food))
                EXPECT_NE(std::ranges::find(hero, cell), hero.end()) << cell.column << ", " << cell.row;
        const auto ghosts = reachable(board, spawns, [](CellCode code) { return !isWall(code); });
        EXPECT_NE(std::ranges::find(ghosts, starts[0]), ghosts.end());
        for (int column = 0; column < map.columns; ++column)
            for (const int row : {0, map.rows - 1})
                EXPECT_TRUE(isWall(board.at({column, row})));
    }
}

// No files are written here, so the bot plays the shipped maps; map number 2 is reached once the
// last dot of the first is eaten, within 150 seconds of play.
TEST(TobrikManMaps, AFairPlayerClearsTheFirstMaze) {
    Game game;
    game.startAsAdult();
    game.play("Toilet_TobrikMan");
    TobrikManBot bot;
    bot.playFor(game, 150);
    const TobrikManGameController& maze = *first<TobrikManGameController>();
    EXPECT_GE(maze.mapNumber(), 2);
}

TEST(TobrikManLayout, TheShippedMazesFitBetweenTheScoreAndTheBottomOnEveryDisplayInWholePixels) {
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400), Vec2(768, 1024)}) {
        SCOPED_TRACE(display.y);
        Game game({.displaySize = display});
        game.startAsAdult();
        game.play("Toilet_TobrikMan");
        game.step();
        const TobrikManGameController& maze = *first<TobrikManGameController>();
        const Rect board = maze.boardArea();
        EXPECT_LE(board.bottom, viewHeight());
        EXPECT_GE(board.left, 0);
        EXPECT_EQ(maze.tileSize(), std::round(maze.tileSize()));
        EXPECT_GE(maze.tileSize(), 30) << "still large enough to play";
    }
}

} // namespace

} // namespace tobrik
