#pragma once

#include "minigames/game_controller.h"

namespace tobrik {

/// How the bag tilts after a blow, a degree a frame: out, back past the middle and home again. The last swing, after a
/// miss, comes back further.
struct BagSwing {
    enum class Phase { Rest, Out, Back, Home, Over };

    Phase animAngleState = Phase::Rest;
    double angle = 0;      ///< Counter-clockwise, so that a blow from the left sends the bag's foot to the right.
    double shownAngle = 0; ///< The tilt drawn: the same, with its turns rounded off.
    bool punchingBagEndMove = false; ///< This is the last swing, after a miss.

    void start() { animAngleState = Phase::Out; }
    /// One frame. True in the frame in which the final swing is over.
    bool step();
};

/// The size of the game's scene: the view's height over the room's, but no larger than fits the view's width.
inline double SceneScale() {
    return std::min(ViewScale(), 1.0);
}
/// How far the scene is lowered on a display taller than the room, so that he stands on the floor.
inline double SceneDrop() {
    return viewHeight() - RoomSize.y * SceneScale();
}

/// The bag on its chain. It shudders and swings when a blow lands. It swings from a hook at the top of the view, and on
/// a tall display hangs from it on a longer chain.
class PunchingBagPunchBag : public Instance {
public:
    explicit PunchingBagPunchBag(double chainLength) : hang(chainLength) {}

    BagSwing swing;

    /// Where it hangs from.
    Vec2 hook() const { return hookPosition; }
    /// Where its top is while it hangs at rest.
    Vec2 restPosition() const { return hookPosition + Vec2(0, hang); }

    /// The blow lands that many frames from now.
    void takeBlow(double frames);
    /// After a miss: the blow that sends it on its last swing, at which the run ends.
    void takeLastBlow(double frames);
    /// Where a spot of the bag at rest is now, or will be that many frames from now if nothing hits it meanwhile.
    Vec2 carry(Vec2 spotAtRest, int framesAhead = 0) const;
    /// Freezes it behind the end panel.
    void stop();

private:
    enum Timer { Thud };

    void onCreate() override;
    void onTimer(int) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    void stillShudder();

    double hang; ///< The chain's length beyond that in its picture.
    bool isLastBlowDue = false;
    Vec2 hookPosition;
};

} // namespace tobrik
