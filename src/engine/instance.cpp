/*
 * Gives an instance its sprite, timers, pointer events, movement and animation. A sprite with
 * bones gets a skeleton, which then takes over frame, bounds, drawing and animation from the plain
 * picture. The event methods can destroy the instance, so the code checks that it is alive before
 * going on to another event.
 */
#include "engine/instance.h"

#include <cstdlib>
#include <cxxabi.h>
#include <utility>

namespace engine {

namespace {
/// Keeps a duration that should be whole, such as 0.1 s times 60, from running a frame long.
constexpr double RoundingSlack = 1e-9;
} // namespace

void detail::failOnDeadHandle() {
    log("Handle: the instance it refers to is gone");
    std::abort();
}

void Instance::setSprite(Sprite sprite) {
    // Setting the same sprite again leaves the skeleton and its animation where they are.
    if (sprite == picture)
        return;
    picture = std::move(sprite);
    auto bones = picture.skeletonData();
    figure = bones ? std::make_unique<Skeleton>(std::move(bones)) : nullptr;
}

double Instance::frame() const {
    return figure ? figure->frame() : pictureFrame;
}

void Instance::setFrame(double frame) {
    if (figure)
        figure->setFrame(frame);
    else
        pictureFrame = frame;
}

Rect Instance::bounds() const {
    return figure ? figure->bounds(placement()) : placed(picture.box(), position(), scale, angle);
}

bool Instance::touches(const Instance& other) const {
    return this != &other && picture && other.picture && bounds().overlaps(other.bounds());
}

Skeleton& Instance::skeleton() const {
    static Skeleton boneless(nullptr);
    return figure ? *figure : boneless;
}

std::optional<BoneState> Instance::bone(std::string_view name) const {
    return skeleton().bone(name, placement());
}

DrawStyle Instance::drawStyle() const {
    return {.frame = static_cast<int>(frame()), .scale = scale, .angle = angle, .tint = tint, .alpha = alpha};
}

void Instance::drawSelf(Canvas& canvas) const {
    if (figure)
        figure->draw(canvas, placement(), tint, alpha);
    else
        canvas.draw(picture, position(), drawStyle());
}

void Instance::arm(int slot, double frames) {
    // The frame number is kept so that the frame of arming doesn't count. A negative duration
    // becomes 0, which means off.
    timers.at(slot) = {frames > 0 ? frames : 0, frameNumber()};
}

void Instance::destroy() {
    if (!isAlive())
        return;
    *life = nullptr;
    // Handles already read null by the time this runs.
    onDestroy();
}

std::string Instance::className() const {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full ? full.get() : typeid(*this).name();
    // Without a colon rfind gives npos, and adding 1 wraps to 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void Instance::runTimers() {
    for (int slot = 0; slot < TimerSlots && isAlive(); ++slot) {
        TimerState& timer = timers[slot];
        // The countdown comes last, so idle and newly armed timers aren't touched. Armed with 3 in
        // frame 10, a timer fires in frame 13.
        if (timer.frames <= 0 || timer.armedIn == frameNumber() || --timer.frames > RoundingSlack)
            continue;
        // Cleared before the call, so that onTimer can arm the same slot again.
        timer.frames = 0;
        onTimer(slot);
    }
}

void Instance::handlePointer(const Input& input) {
    const bool isUnder = covers(input.pointer());
    // Remembers the pointer only while it is held here, so sliding off counts as leaving but mere
    // hovering doesn't.
    const bool wasUnder = std::exchange(underPointer, isUnder && input.pointerHeld());
    if (wasUnder && !isUnder)
        onPointerLeave();

    if (!input.pointerPressed() && !input.pointerReleased())
        return;
    if (isUnder && isAlive())
        input.pointerPressed() ? onPress() : onRelease();
    if (isAlive())
        input.pointerPressed() ? onGlobalPress() : onGlobalRelease();
}

void Instance::move() {
    // Gravity acts before the step: from rest with gravity 1, the first steps are 1, 2 and 3.
    velocity.y += gravity;
    moveTo(position() + velocity);
}

void Instance::animate() {
    if (figure) {
        if (figure->advance(animationSpeed))
            onAnimationEnd();
        return;
    }
    if (!picture || animationSpeed == 0)
        return;
    const double count = picture.frameCount();
    pictureFrame += animationSpeed;
    if (pictureFrame >= count || pictureFrame < 0) {
        // Wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. onAnimationEnd
        // then sees the wrapped frame.
        pictureFrame -= count * std::floor(pictureFrame / count);
        onAnimationEnd();
    }
}

} // namespace engine
