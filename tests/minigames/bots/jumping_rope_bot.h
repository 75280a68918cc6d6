#pragma once

#include "minigames/bot.h"
#include "minigames/jumping_rope/jumping_rope_game.h"

namespace tobrik {

/// Watches the rope come down and taps so that the tap lands while it is in the middle of the band.
class JumpingRopeBot : public Bot {
public:
    /// From deciding to the frame in which the tap's release is felt.
    static constexpr int Delay = ReactionFrames + TapFrames;

    /// Where the rope will be at the start of the frame that many frames from now, and whether it will be on its way
    /// down in front of him then. It turns as the rope does.
    static std::pair<double, bool> ropeAhead(const JumpingRopeGameController& game, int frames) {
        const JumpingRopeRope& rope = *game.ropeIns;
        double y = rope.y, speed = rope.velocity.y;
        bool front = rope.isFront;
        for (int frame = 0; frame <= frames; ++frame) {
            if (y >= game.tobrikIns->y)
                speed = -rope.ropeSpd, front = false;
            else if (y <= game.ropeOffsetY)
                speed = rope.ropeSpd, front = true;
            if (frame < frames)
                y += speed;
        }
        return {y, front};
    }

    /// The tops of the rope's reach for which a tap makes him jump: it must overlap the band before and after its move.
    static std::pair<double, double> window(const JumpingRopeGameController& game) {
        const Rect band = game.correctField->bounds();
        const double speed = game.ropeIns->ropeSpd;
        return {band.top - game.ropeIns->sprite().height(), std::min(game.correctFieldPosY, band.bottom - speed)};
    }

private:
    void think() override {
        const JumpingRopeGameController& game = *first<JumpingRopeGameController>();
        if (!game.isGameRunning || game.isLoosing || !game.ropeIns || !canTap())
            return;
        // A tap in the middle of a jump would be lost.
        const JumpingRopeTobrik& hero = *game.tobrikIns;
        if (game.isWinning && (hero.skeleton().frameCount() - hero.frame()) / hero.animationSpeed > Delay - 2)
            return;
        const auto [y, front] = ropeAhead(game, Delay);
        const auto [from, to] = window(game);
        const double middle = (from + to) / 2, step = game.ropeIns->ropeSpd;
        if (front && y > middle - step / 2 && y <= middle + step / 2)
            tap({viewCentre().x, viewHeight() * 0.6});
    }
};

} // namespace tobrik
