#pragma once

#include "minigames/barbell_curl/barbell_curl_game.h"
#include "minigames/bot.h"

namespace tobrik {

/// Taps the button whenever the pointer, as it will be once the finger is up again, could take another push without
/// going past the zone.
class BarbellCurlBot : public Bot {
    void think() override {
        const BarbellCurlStGameController& game = *first<BarbellCurlStGameController>();
        const Vec2 button = {viewCentre().x, viewHeight() * 7 / 8};
        if (!game.isGameRunning) {
            if (!game.isGameEnd)
                tap(button);
            return;
        }
        if (game.isWinning)
            return;
        // Where it will be when a tap decided now comes up, and the highest that that tap then takes it.
        PushedPointer pointer = game.pointer;
        for (int frame = 0; frame < ReactionFrames + TapFrames; ++frame)
            sink(pointer);
        pointer.speed += push;
        double highest = pointer.position;
        for (int frame = 0; frame < 20; ++frame) {
            sink(pointer);
            highest = std::max(highest, pointer.position);
        }
        const GaugeZone zone = game.zone();
        if (highest < zone.to - 0.25 * (zone.to - zone.from))
            tap(button);
    }

    void sink(PushedPointer& pointer) const {
        if (pointer.position > sinking)
            pointer.position -= sinking;
        if (pointer.speed != 0)
            pointer.coast();
    }

    const double push = GameParam("pointerPosIncrement") - GameParam("pointerPosDecrement");
    const double sinking = GameParam("pointerPosDecrement");
};

} // namespace tobrik
