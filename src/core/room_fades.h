#pragma once

#include "core/prelude.h"

namespace tobrik {

/// A sheet of colour over everything in the room. It fades by real time, so it takes as long at any frame rate.
class RoomFade : public Instance {
public:
    static constexpr double Depth = -100'000;

    Colour Color = Black;
    double AnimationSpeed = 4; ///< Opacity a second.

protected:
    explicit RoomFade(double startAlpha);
    double fadeStep() const { return AnimationSpeed * engine::frameTime(); }

private:
    void onDraw(Canvas& canvas) override;
};

/// The fade from black with which a room starts. It removes itself once clear.
class RoomEnterAnim : public RoomFade {
public:
    static constexpr double TimeToLeaveRoom = 0.5; ///< The seconds after which a room's controller removes it.

    RoomEnterAnim() : RoomFade(1) {}

private:
    void onStep() override;
};

/// The fade to black with which a room is left. Without a target, its maker switches room by a timer of its own.
class RoomLeaveAnim : public RoomFade {
public:
    static constexpr double TimeToLeaveRoom = 0.28;               ///< The seconds after which the screen is black.
    static constexpr double TimeToSwitch = TimeToLeaveRoom + 0.1; ///< The same with a short rest in the dark.

    explicit RoomLeaveAnim(std::optional<RoomId> target = std::nullopt) : RoomFade(0), target(target) {}

    std::optional<RoomId> target; ///< The room to switch to once opaque.

private:
    void onStep() override;
};

} // namespace tobrik
