#pragma once

#include "minigames/player_mini.h"
#include "minigames/rhythm/rhythms.h"

namespace tobrik {

/// The hero with a dumbbell in each hand. After a slip he drops them on his toes, and then the run ends.
class RhythmTobrik : public PlayerMini {
public:
    RhythmTobrik() : PlayerMini("spr_RhythmTobrik") {}

    /// Where he stands in a view of the room's size.
    static Vec2 roomPosition() { return {RoomSize.x / 2, RoomSize.y - referenceHeight() + 150}; }

    void lift(DumbBellKind hands, double speed);
    void slip();

private:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;

    bool hasLetGo() const;
    bool areDumbBellsDown() const;
    void drawDumbBell(Canvas& canvas, std::string_view handBone, Vec2 dropPlace) const;

    double barbellFallingYInc = 0; ///< How far the dropped dumbbells have fallen.
};

} // namespace tobrik
