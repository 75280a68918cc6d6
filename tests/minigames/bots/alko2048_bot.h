#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/alko2048/alko2048_game.h"

namespace tobrik {

/// Keeps the big mugs in the bottom left corner: it swipes the way that leaves the most room, down and left first, and
/// taps once the game is over.
class Alko2048Bot : public Bot {
    void think() override {
        const Alko2048GameController& game = *first<Alko2048GameController>();
        if (game.state() == Alko2048State::Won || game.state() == Alko2048State::Lost) {
            tap(game.boardArea().centre());
            return;
        }
        if (game.state() != Alko2048State::Playing || !isIdle())
            return;
        std::optional<Direction> best;
        double bestValue = -1;
        for (const Direction direction : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
            Alko2048Board board = game.board();
            const Alko2048Board::Shift shift = board.shift(direction);
            if (!shift.changed)
                continue;
            const double value =
                room(board) * 10 + shift.points + cornerWeight(board) - (direction == Direction::Up ? 40 : 0);
            if (value > bestValue) {
                bestValue = value;
                best = direction;
            }
        }
        if (best) {
            const Vec2 from = game.boardArea().centre();
            drag(from, from + StepOf(*best) * game.swipeRange() * 2, 6);
        }
    }

    static int room(const Alko2048Board& board) {
        int empty = 0;
        for (int index = 0; index < board.cellCount(); ++index)
            empty += !board.level(board.cellAt(index));
        return empty;
    }

    /// Higher for big mugs near the bottom left.
    static double cornerWeight(const Alko2048Board& board) {
        double weight = 0;
        for (int index = 0; index < board.cellCount(); ++index) {
            const BoardCell cell = board.cellAt(index);
            const int nearness = (board.columns() - cell.column) + cell.row;
            weight += board.level(cell).value_or(0) * nearness * 0.5;
        }
        return weight;
    }
};

} // namespace tobrik
