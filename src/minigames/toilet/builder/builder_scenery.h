#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The scenery of the tower game. The controller draws all of it, in its own order, and moves it with the view; so
/// none of it draws itself.
class BuilderEntity : public Instance {
public:
    /// Stops it where it is, once the run has ended.
    void freeze() {
        velocity = {};
        gravity = 0;
        frozen = true;
    }

protected:
    void onDraw(Canvas&) override {}

    bool frozen = false;
};

/// A cloud that drifts across the sky, in front of the tower or behind it.
class BuilderCloud : public BuilderEntity {
public:
    /// Whether it passes behind the tower.
    bool isBehind(const Instance& controller) const { return depth > controller.depth; }

private:
    void onCreate() override;
    void onOutsideRoom() override;
};

/// A piece cut off a block, or the whole block that missed, tumbling away as it fades.
class BuilderCollapsed : public BuilderEntity {
public:
    double rot_spd = 0;    ///< Degrees a frame.
    double alp_spd = 0.03; ///< Opacity lost a frame.
    double spr_left = 0;   ///< Where its part of the wall picture begins.
    double spr_width = 0;  ///< And how wide it is.

    /// Sends it off at that speed, to the right for a positive one, with a push upward that soon turns to a fall.
    void launch(double speed, double degreesPerFrame, double lift);

private:
    void onCreate() override;
    void onStep() override;
};

/// A puff of dust that rises as it fades in and out.
class BuilderDust : public BuilderEntity {
public:
    double fadeCur = 0;
    double fadeDir = 1;
    double fadeMax = 1; ///< Frames to full opacity.

private:
    void onCreate() override;
    void onStep() override;
};

/// The roof that drops onto the last good storey when the tower is finished.
class BuilderRoof : public BuilderEntity {
public:
    double width = 0;  ///< How much of its picture it shows.
    double target = 0; ///< The height at which it comes to rest.
    int timer = 0;     ///< Frames that it stays after landing, before the run ends.
    double spd = 0;    ///< Pixels a frame, while it falls.

    bool hasLanded() const { return landed; }
    /// Falls one frame's way; true in the frame in which it lands.
    bool fall();

private:
    void onCreate() override;

    bool landed = false;
};

} // namespace tobrik
