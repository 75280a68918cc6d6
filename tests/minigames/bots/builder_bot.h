#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/builder/builder_game.h"

#include <random>

namespace tobrik {

/// Watches the storey swing, works out when it will hang right over the tower, and taps that much sooner; but like a
/// person its timing is off by a frame or two either way, so the tower narrows.
class BuilderBot : public Bot {
    void think() override {
        const BuilderGameController& game = *first<BuilderGameController>();
        const BuilderBlock* block = game.movingBlock();
        if (!game.canDrop() || !canTap() || game.tower().empty())
            return;
        if (std::abs(xAfter(game, *block, ReactionFrames + 1 + slip) - game.tower().front().x) <= game.speed() / 2 &&
            tap({viewWidth() / 2, viewHeight() * 0.6}))
            slip = std::uniform_int_distribution(-2, 2)(timing);
    }

    /// Where the swinging storey's left edge will be that many frames from now.
    static double xAfter(const BuilderGameController& game, const BuilderBlock& block, int frames) {
        const auto [left, right] = game.swingLimits();
        double x = block.x;
        int way = game.direction();
        for (int frame = 0; frame < frames; ++frame) {
            x += way * game.speed();
            if ((way < 0 && x < left) || (way > 0 && x + block.width > right)) {
                way = -way;
                x = std::clamp(x, left, right - block.width);
            }
        }
        return x;
    }

    std::minstd_rand timing{7};
    int slip = 0;
};

} // namespace tobrik
