#pragma once

#include "engine/canvas.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/services.h"
#include "engine/skeleton.h"

#include <array>

namespace engine {

/// One thing in a room. Every event does nothing until it is overridden; docs/architecture.md gives their order within
/// a frame. Make one with `create`: the constructor only takes arguments, and `onCreate` does the setting up. The
/// destructor only frees; it also runs when a room ends, which `onDestroy` does not.
class Instance {
public:
    static constexpr int TimerSlots = 12;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    double x = 0;
    double y = 0;
    double depth = 0;        ///< The smaller, the nearer: drawn later, on top.
    bool visible = true;     ///< Whether it gets draw events.
    bool persistent = false; ///< Whether it lives through room changes.

    Vec2 scale = {1, 1};
    double angle = 0;
    Colour tint = White;
    double alpha = 1;
    double animationSpeed = 1; ///< Frames of the picture or the skeleton in one frame of the game.

    Vec2 velocity;      ///< Added to the position after every step.
    double gravity = 0; ///< Added to the downward velocity before that.

    Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 position) { x = position.x, y = position.y; }

    const Sprite& sprite() const { return picture; }
    /// A different picture keeps the frame; a different skeleton starts afresh.
    void setSprite(Sprite sprite);
    /// The frame of the picture, or of the skeleton's animation.
    double frame() const;
    void setFrame(double frame);
    /// The picture's size times the scale.
    double width() const { return picture.width() * scale.x; }
    double height() const { return picture.height() * scale.y; }
    /// What takes presses and collisions; just the position if there is no picture.
    Rect bounds() const;
    bool covers(Vec2 point) const { return picture && bounds().contains(point); }
    bool touches(const Instance& other) const;

    /// The skeleton, if the sprite is one. Otherwise a boneless one that ignores everything, so that a missing or
    /// broken asset needs no test at every use.
    Skeleton& skeleton() const;
    std::optional<BoneState> bone(std::string_view name) const;

    /// The frame, scale, angle, tint and opacity that `drawSelf` uses.
    DrawStyle drawStyle() const;
    void drawSelf(Canvas& canvas) const;

    /// Makes `onTimer(slot)` happen that many frames from now, fractions rounded up. 0 or less disarms.
    void arm(int slot, double frames);
    void disarm(int slot) { arm(slot, 0); }
    bool isArmed(int slot) const { return framesLeft(slot) > 0; }
    double framesLeft(int slot) const { return timers.at(slot).frames; }

    /// Takes it out of every query and handle, then runs `onDestroy`. Its memory lasts to the end of the frame.
    void destroy();
    bool isAlive() const { return *life != nullptr; }

    /// The class's name without its namespaces.
    std::string className() const;
    /// What tells it from others of its class, for the playtest driver.
    virtual std::string identity() const { return ""; }
    /// Counts up in order of creation.
    int serial() const { return number; }
    detail::LifeToken lifeToken() const { return life; }

protected:
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onTimer(int /*slot*/) {}

    virtual void onKeyPress(Key) {}
    virtual void onKeyRelease(Key) {}
    /// The pointer goes down or up on the instance, or slides off it while down.
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onPointerLeave() {}
    /// The pointer goes down or up anywhere.
    virtual void onGlobalPress() {}
    virtual void onGlobalRelease() {}

    virtual void onGameServiceAnswer(const GameServiceAnswer&) {}
    virtual void onAdAnswer(AdAnswer) {}
    virtual void onHttpAnswer(const HttpAnswer&) {}

    virtual void onStep() {}
    /// After everything has moved: the place to ask what it is `touching`.
    virtual void onCollisions() {}
    /// In every frame in which its bounds lie wholly outside view 0.
    virtual void onOutsideRoom() {}
    virtual void onAnimationEnd() {}
    /// Once for every visible view.
    virtual void onDraw(Canvas& canvas) { drawSelf(canvas); }

    /// The app is going to the background or closing, and may never see another frame.
    virtual void onSuspend() {}

private:
    friend class World;

    struct TimerState {
        double frames = 0;
        std::int64_t armedIn = 0;
    };

    Placement placement() const { return {position(), scale, angle}; }
    void runTimers();
    void handlePointer(const Input& input);
    void move();
    void animate();

    std::shared_ptr<Instance*> life = std::make_shared<Instance*>(this);
    std::array<TimerState, TimerSlots> timers;
    Sprite picture;
    std::unique_ptr<Skeleton> figure;
    double pictureFrame = 0;
    int number = 0;
    bool underPointer = false;
};

} // namespace engine
