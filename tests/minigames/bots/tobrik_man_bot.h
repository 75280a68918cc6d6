/*
 * Each time think runs, it flood-fills the maze twice from live game state: once outwards from the
 * dangerous ghosts to list unsafe cells, then from the cell where a turn can next take effect to
 * find the closest goal. Only the first step of that route is used, and it becomes a short drag
 * from the centre of the board. No route is kept between calls, so the choice follows the ghosts
 * as they move. Searches go from strict to lax: no reversing at first, then any direction, then
 * whatever way is still open.
 */
#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/tobrik_man/tobrik_man_game.h"

#include <deque>

namespace tobrik {

/// Heads for the nearest bubble, or a frightened ghost, by a way that keeps clear of the other ghosts. It swipes so
/// that the turn lands at the cell where the hero will be once it has been made.
class TobrikManBot : public Bot {
    // The 2 added frames match the length of the drag that think makes.
    static constexpr int Lag = ReactionFrames + 2;
    /// How many cells ahead of a ghost he keeps clear of.
    static constexpr int Reach = 4;
    // This order settles ties: of two equally short routes, the one whose first step comes earlier
    // here wins.
    static constexpr std::array Ways = {Direction::Up, Direction::Left, Direction::Down, Direction::Right};

    void think() override {
        const TobrikManGameController& game = *first<TobrikManGameController>();
        if (game.state() != TobrikManState::Playing || !game.heroIndex() || !isIdle() || !canTap())
            return;
        const MiniTobrikMan_Unit& hero = game.units()[*game.heroIndex()];
        const std::optional<Direction> going = game.heroDirection();
        const MazeCell turnsAt = whereTurnLands(game, hero, going);
        // Turning back wastes the way he has come, so he does it only when a ghost or nothing lies ahead.
        const std::vector<MazeCell> unsafe = danger(game);
        std::optional<Direction> wanted;
        // Reversing needs just the one cell behind him to be clear. If both ways are unsafe, the
        // choice is left to the searches below.
        if (going && runsIntoDanger(hero.cell, turnsAt, *going, unsafe) &&
            !runsIntoDanger(hero.cell, hero.cell, *opposite(*going), unsafe))
            wanted = opposite(*going);
        if (!wanted)
            wanted = bestWay(game, unsafe, turnsAt, going, going ? opposite(*going) : std::nullopt);
        if (!wanted)
            wanted = bestWay(game, unsafe, turnsAt, going, std::nullopt);
        if (!wanted)
            return;
        // While he moves, a swipe is made for a new direction not yet buffered, or to replace a
        // buffered turn when he should now keep straight on. Repeating a turn that is already
        // buffered is skipped.
        const bool needsSwipe =
            going ? (*wanted != *going && game.bufferedTurn() != wanted) || (*wanted == *going && game.bufferedTurn())
                  : true;
        if (!needsSwipe)
            return;
        const Vec2 from = game.boardArea().centre();
        drag(from, from + StepOf(*wanted) * game.swipeRange() * 2.5, 2);
    }

    // Never empty, so think can dereference it; the optional type lets it share a conditional with
    // std::nullopt.
    static std::optional<Direction> opposite(Direction way) {
        return way == Direction::Up     ? Direction::Down
               : way == Direction::Down ? Direction::Up
               : way == Direction::Left ? Direction::Right
                                        : Direction::Left;
    }

    static bool isOpen(const TobrikManBoard& board, MazeCell cell) {
        const CellCode code = board.at(cell);
        return board.isInner(cell) && !isWall(code) && code != CellCode::Door;
    }

    static MazeCell step(Direction direction) {
        const Vec2 vector = StepOf(direction);
        return {static_cast<int>(vector.x), static_cast<int>(vector.y)};
    }

    /// The cell at whose middle a turn asked for now will be made.
    static MazeCell whereTurnLands(const TobrikManGameController& game, const MiniTobrikMan_Unit& hero,
                                   std::optional<Direction> going) {
        if (!going)
            return hero.cell;
        const Vec2 along = StepOf(*going);
        const double tile = game.tileSize();
        const double ahead =
            (hero.offset.x * along.x + hero.offset.y * along.y) / tile + game.heroSpeed() / tile * Lag / frameRate();
        // Rounded up, since a turn needs the next cell middle: a quarter cell past the middle plus
        // 1.5 cells of travel gives 1.75, so 2 cells on. A negative result, when he is still short
        // of the middle, counts as 0. The loop below stops early at a wall or door.
        const int cells = std::max(0, static_cast<int>(std::ceil(ahead)));
        MazeCell cell = hero.cell;
        for (int passed = 0; passed < cells && isOpen(game.board(), cell + step(*going)); ++passed)
            cell = cell + step(*going);
        return cell;
    }

    /// The cells that a ghost that could catch him may reach soon. Ghosts don't turn back, so the way behind one is
    /// safe.
    static std::vector<MazeCell> danger(const TobrikManGameController& game) {
        std::vector<MazeCell> cells;
        for (const MiniTobrikMan_Unit& ghost : game.units()) {
            if (!ghost.isGhost() || ghost.state == UnitState::Frightened || ghost.state == UnitState::Eaten)
                continue;
            // A ghost with velocity (-90, 0) has the cell to its right behind it. For one standing
            // still this is its own cell, so the fill spreads in all four directions.
            const MazeCell behind = ghost.cell + MazeCell{-sign(ghost.velocity.x), -sign(ghost.velocity.y)};
            std::vector<std::pair<MazeCell, int>> front = {{ghost.cell, 0}};
            std::vector<MazeCell> seen = {ghost.cell, behind};
            for (std::size_t next = 0; next < front.size(); ++next) {
                const auto [cell, distance] = front[next];
                cells.push_back(cell);
                // Cells at this distance are still listed as unsafe, but the fill goes no further
                // from them.
                if (distance == Reach)
                    continue;
                for (const Direction way : Ways) {
                    const MazeCell near = cell + step(way);
                    if (game.board().isInner(near) && !isWall(game.board().at(near)) &&
                        std::ranges::find(seen, near) == seen.end()) {
                        seen.push_back(near);
                        front.push_back({near, distance + 1});
                    }
                }
            }
        }
        return cells;
    }

    static int sign(double value) { return (value > 0) - (value < 0); }

    static bool isGoal(const TobrikManGameController& game, MazeCell cell) {
        const CellCode code = game.board().at(cell);
        if (code == CellCode::Dot || code == CellCode::Energiser)
            return true;
        // A frightened ghost counts where it is now, with no allowance for its movement.
        return std::ranges::any_of(game.units(), [&](const MiniTobrikMan_Unit& unit) {
            return unit.isGhost() && unit.state == UnitState::Frightened && unit.cell == cell;
        });
    }

    /// The first step of the shortest safe way to something worth eating.
    static bool runsIntoDanger(MazeCell from, MazeCell to, Direction going, const std::vector<MazeCell>& unsafe) {
        // Checks from the cell after the start to the one just past the end, but not the start
        // itself. The end must lie straight along the given direction, or the loop may not finish.
        for (MazeCell cell = from;; cell = cell + step(going)) {
            if (std::ranges::find(unsafe, cell + step(going)) != unsafe.end())
                return true;
            if (cell == to)
                return false;
        }
    }

    static std::optional<Direction> bestWay(const TobrikManGameController& game, const std::vector<MazeCell>& unsafe,
                                            MazeCell from, std::optional<Direction> going,
                                            std::optional<Direction> barred) {
        const auto isSafe = [&](MazeCell cell) { return std::ranges::find(unsafe, cell) == unsafe.end(); };
        std::deque<std::pair<MazeCell, Direction>> queue;
        std::vector<MazeCell> seen = {from};
        for (const Direction way : Ways) {
            const MazeCell next = from + step(way);
            if (way != barred && isOpen(game.board(), next) && isSafe(next)) {
                // Each queue entry carries the first step of its route, so reaching a goal gives
                // the answer without tracing back.
                queue.push_back({next, way});
                seen.push_back(next);
            }
        }
        while (!queue.empty()) {
            const auto [cell, first] = queue.front();
            queue.pop_front();
            if (isGoal(game, cell))
                return first;
            for (const Direction way : Ways) {
                const MazeCell next = cell + step(way);
                if (isOpen(game.board(), next) && isSafe(next) && std::ranges::find(seen, next) == seen.end()) {
                    seen.push_back(next);
                    queue.push_back({next, first});
                }
            }
        }
        // With a direction barred, failure is reported at once so that think can search again with
        // it allowed.
        if (barred)
            return std::nullopt;
        // Cornered: any open way, the one he goes first.
        if (going && isOpen(game.board(), from + step(*going)))
            return going;
        for (const Direction way : Ways)
            if (isOpen(game.board(), from + step(way)) && isSafe(from + step(way)))
                return way;
        return std::nullopt;
    }
};

} // namespace tobrik
