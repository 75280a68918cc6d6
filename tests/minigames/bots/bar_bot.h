#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/bar/bar_game.h"

namespace tobrik {

/// Taps the drink button when the glass that will be at the counter's end by the time the finger lifts is a full beer,
/// and leaves juices to ride off.
class BarBot : public Bot {
    /// From deciding to the click, which comes a frame after the release.
    static constexpr int FramesToClick = ReactionFrames + TapFrames + 1;
    /// How far inside the zone the glass must be then, for a tap that comes a little late or early.
    static constexpr double Margin = 8;

    void think() override {
        const auto* game = first<BarController>();
        if (!game || game->isPause || !game->spawnElement)
            return;
        const double travel = game->speedElements * FramesToClick;
        for (const BarItem& glass : all<BarItem>()) {
            const double left = glass.left() - travel;
            if (glass.fall || left + BarController::TippingPoint < game->drinkStart)
                continue;
            const bool inZone =
                left + BarController::TippingPoint > game->drinkStart + Margin && left < game->drinkEnd - Margin;
            if (inZone && glass.item_active && glass.item_type == BarItem::Kind::Beer && glass.serial() != lastTapped &&
                tap(game->buttonDrink->position()))
                lastTapped = glass.serial();
            return;
        }
    }

    int lastTapped = -1;
};

} // namespace tobrik
