#pragma once

#include "hero/dressed_figure.h"

namespace tobrik {

/// The hero of a mini-game: the adult figure in the player's clothes, whatever his age at home. Each game gives him a
/// skeleton that extends "spr_PlayerMini" with its own animations.
class PlayerMini : public DressedFigure {
public:
    explicit PlayerMini(const Sprite& skeleton = "spr_PlayerMini") { setSprite(skeleton); }

    /// The height by which games place him.
    static double referenceHeight() { return Sprite("spr_PlayerMini").height(); }

    /// The animation that already plays goes on, at the new speed.
    void play(std::string_view animation, double speed = 1) {
        skeleton().setAnimation(animation);
        animationSpeed = speed;
    }
    bool plays(std::string_view animation) const { return skeleton().animation() == animation; }
    /// Holds the animation's last pose: for `onAnimationEnd`, by when it has begun again.
    void freezeAtEnd() {
        setFrame(std::nextafter(skeleton().frameCount(), 0));
        animationSpeed = 0;
    }

protected:
    void onCreate() override { UpdatePlayerModel(AgeStage::Adult); }
};

} // namespace tobrik
