#pragma once

#include "core/loading_card.h"

namespace tobrik {

/// The card at start-up: the wobbling logo, and the hero with something to say.
class IntroCard : public LoadingCard {
public:
    IntroCard();
    void draw(Canvas& canvas, double loadCur) override;

private:
    /// A value that swings between two limits, setting off in either direction.
    struct Wobble {
        double value, step, low, high;

        void advance();
    };

    const Sprite logo = "spr_Logo";
    const Sprite cloud = "spr_IntroCloud";
    const Sprite hero = "spr_IntroHero";
    const std::string cloudText;
    Wobble logoScale = {1, choose({-0.02, 0.02}), 0.8, 1.2};
    Wobble logoAngle = {0, choose({-1.0, 1.0}), -20, 20};
    double fit;   ///< The scale of the logo and the cloud.
    double logoY; ///< The point that the logo wobbles about.
};

} // namespace tobrik
