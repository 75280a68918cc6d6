#pragma once

#include "minigames/toilet/beer_jump/beer_jump_items.h"

namespace tobrik {

/// A helicopter that crosses the screen from right to left, and blows a hero in the air away from it.
class BeerJumpHelicopter : public Instance {
public:
    static constexpr double FlightY = 175; ///< The height it crosses at.

    double speedMove = 5;

private:
    void onCreate() override;
    void onStep() override;
};

} // namespace tobrik
