#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/burps/burps_game.h"

namespace tobrik {

/// Watches which singers light up in the demonstration and taps them back in that order, one tap after the last has
/// landed. Like a person, it keeps only so many in mind: beyond that it guesses, and is right one time in five.
class BurpsBot : public Bot {
public:
    static constexpr std::size_t MemorySpan = 9;

private:
    void think() override {
        const BurpsGameController& game = *first<BurpsGameController>();
        if (game.isDemonstrating()) {
            if (!wasDemonstrating) {
                heard.clear();
                wasLit = {};
                answered = 0;
            }
            watch(game);
        } else if (game.isPlayersTurn() && answered < heard.size() && isIdle()) {
            const int head = answered < MemorySpan ? heard[answered] : guess();
            if (const BurpsBtnHead* singer = game.head(head); singer && tap(singer->position()))
                lastTapped = head, ++answered;
        }
        wasDemonstrating = game.isDemonstrating();
    }

    void watch(const BurpsGameController& game) {
        for (int head = 0; head < BurpsGameController::HeadCount; ++head) {
            const bool isLit = game.head(head) && game.head(head)->isLit();
            if (isLit && !wasLit[head])
                heard.push_back(head);
            wasLit[head] = isLit;
        }
    }

    int guess() const { return (lastTapped + 1 + static_cast<int>(answered) % 5) % BurpsGameController::HeadCount; }

    std::vector<int> heard;
    std::array<bool, BurpsGameController::HeadCount> wasLit = {};
    std::size_t answered = 0;
    int lastTapped = 0;
    bool wasDemonstrating = false;
};

} // namespace tobrik
