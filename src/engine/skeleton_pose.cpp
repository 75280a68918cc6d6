/*
 * Works out where each bone of a skeleton lies at one frame of an animation. `sample` builds the
 * pose of the key before the frame and, in `scratch`, that of the key after it, then blends the
 * two. A key's settings go into `held`, with overlays mixed in and waves added on top, and `place`
 * then walks from parent to child to fill `placed`. That walk also writes aims and reaches back to
 * `held` as turns and stretches, so both poses must have been placed before they are blended.
 */
#include "engine/skeleton_pose.h"

namespace engine {
namespace {

using Channel = SkeletonData::Channel;
using Ease = SkeletonData::Ease;

constexpr int None = SkeletonData::None;
constexpr double OverlayFadeFrames = 8;
// With `Ease::Back` a move peaks about a tenth beyond its goal before it settles.
constexpr double Overshoot = 1.7;
/// A limb that reaches swings up by its outer side, so its turn is counted from this far outward.
constexpr double MidSwing = 45;
constexpr double Tiny = 1e-6;
constexpr double Down = 270;

template <typename Value>
Value mix(Value from, Value to, double fraction) {
    return from + (to - from) * fraction;
}

/// The same angle, within half a turn of another.
double near(double angle, double centre = 0) {
    // The remainder lies between -180 and 180: 350 becomes -10, while -170 about a centre of 45
    // becomes 190.
    return centre + std::remainder(angle - centre, 360);
}

/// An overlay eases in and out, except where it touches an end of its animation.
double strength(const SkeletonData::Overlay& overlay, double frame, double frames) {
    // A short overlay has no room for two whole fades, so each gets half its length: from 10 to 20
    // they last 5 frames each and meet at 15.
    const double fade = std::min(OverlayFadeFrames, (overlay.to - overlay.from) / 2);
    const double in = overlay.from > 0 ? (frame - overlay.from) / fade : 1;
    const double out = overlay.to < frames ? (overlay.to - frame) / fade : 1;
    // The clamp gives 0 outside the range, which `takeKey` relies on for waves.
    return eased(Ease::Smooth, std::clamp(std::min(in, out), 0.0, 1.0));
}

} // namespace

double eased(Ease ease, double time) {
    const double left = 1 - time;
    switch (ease) {
    case Ease::Smooth: return time * time * (3 - 2 * time);
    case Ease::Linear: break;
    case Ease::In: return time * time;
    case Ease::Out: return 1 - left * left;
    case Ease::Back: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    // Stays 0 until the time is up, so the earlier key holds until the next one is reached.
    case Ease::Snap: return std::floor(time);
    }
    return time;
}

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data(&data), held(data.bones.size()), placed(data.bones.size()), pictures(data.slots.size()) {
    place();
}

void SkeletonPose::sample(const SkeletonData::Animation& animation, double frame, SkeletonPose& scratch) {
    if (animation.reversed)
        frame = animation.frames - frame;
    // The keys must be sorted by frame, with one at or before this frame to be `last`. If two
    // share a frame the later one is taken, so the division below is never by zero.
    const auto next = std::ranges::upper_bound(animation.keys, frame, {}, &SkeletonData::Key::frame);
    const SkeletonData::Key& last = *(next - 1);
    takeKey(last, animation, frame);
    if (next != animation.keys.end()) {
        // Overlays and waves are taken at the current frame here too, not at the next key's, so
        // they run on through the blend.
        scratch.takeKey(*next, animation, frame);
        const double way = eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
        blendToward(scratch, way);
        // Pictures can't be mixed, so they change over once half of the eased way is done.
        if (way >= 0.5)
            pictures = scratch.pictures;
    }
}

void SkeletonPose::takeKey(const SkeletonData::Key& key, const SkeletonData::Animation& animation, double frame) {
    // What a key doesn't set goes back to its default, not to what the key before it had.
    std::ranges::fill(held, Held{});
    std::ranges::fill(pictures, std::nullopt);
    for (const SkeletonData::Setting& setting : key.settings)
        apply(setting);
    for (const SkeletonData::Overlay& overlay : animation.overlays)
        if (frame >= overlay.from && frame <= overlay.to)
            for (const SkeletonData::Setting& setting : overlay.settings)
                apply(setting, strength(overlay, frame, animation.frames));
    // Waves come last because they add to what is already held. With from 10, delay 2 and period
    // 20, frame 17 is a quarter of the way round, where the sine is 1.
    for (const SkeletonData::Wave& wave : animation.waves) {
        const double phase = radians(360 * (frame - wave.from - wave.delay) / wave.period);
        const double amount = std::sin(phase) * strength(wave, frame, animation.frames);
        for (const SkeletonData::Setting& setting : wave.settings)
            swing(setting, amount);
    }
    place();
}

void SkeletonPose::apply(const SkeletonData::Setting& setting, double fraction) {
    const auto& [channel, target, value, other] = setting;
    // A picture ignores the fraction, so an overlay shows it even while fading.
    if (channel == Channel::Show) {
        pictures[target] = other;
        return;
    }
    Held& bone = held[target];
    switch (channel) {
    case Channel::Turn:
        bone.turn = mix(bone.turn, value.x, fraction);
        bone.aim.reset();
        letGo(target);
        break;
    // Without an earlier aim there is nothing to mix from, so the new one counts in full.
    case Channel::Aim: bone.aim = mix(bone.aim.value_or(value.x), value.x, fraction); break;
    case Channel::Move: bone.move = mix(bone.move, value, fraction); break;
    case Channel::Scale: bone.scale = mix(bone.scale, value, fraction); break;
    case Channel::Stretch: bone.stretch = mix(bone.stretch, value, fraction); break;
    case Channel::Fade: bone.opacity = mix(bone.opacity, value.x, fraction); break;
    case Channel::Bend: bone.bend = mix(bone.bend, value.x, fraction); break;
    case Channel::Reach:
        // Reaches on different bones are measured from different places, so only those on the same
        // bone can be mixed.
        bone.reach = bone.reachOn == other ? mix(bone.reach, value, fraction) : value;
        bone.reachOn = other;
        break;
    case Channel::Show: break;
    }
}

void SkeletonPose::swing(const SkeletonData::Setting& setting, double amount) {
    if (setting.channel == Channel::Show)
        return;
    Held& bone = held[setting.target];
    const Vec2 step = setting.value * amount;
    // Scales and stretches are factors, with 1 for no change, so only the part beyond 1 swings:
    // 1.2 at an amount of 0.5 adds 0.6 - 0.5 = 0.1.
    const Vec2 growth = step - uniform(amount);
    switch (setting.channel) {
    case Channel::Turn:
    // `place` overwrites the turn of a bone that has an aim, so there the aim must swing instead.
    case Channel::Aim: (bone.aim ? *bone.aim : bone.turn) += step.x; break;
    case Channel::Move: bone.move += step; break;
    case Channel::Scale: bone.scale += growth; break;
    case Channel::Stretch: bone.stretch += growth; break;
    case Channel::Fade: bone.opacity += step.x; break;
    case Channel::Bend: bone.bend += step.x; break;
    case Channel::Reach: bone.reach += step; break;
    case Channel::Show: break;
    }
}

/// Turning either bone of a limb by hand ends the limb's reach.
void SkeletonPose::letGo(int bone) {
    // The bone is tried as the upper one of a limb, then as the lower one of its parent's limb.
    // Another child of the upper bone isn't the parent of the end, so turning it leaves the reach
    // alone.
    for (const int upper : {bone, data->bones[bone].parent}) {
        const int end = upper == None ? None : data->bones[upper].limbEnd;
        if (end != None && (upper == bone || data->bones[end].parent == bone))
            held[end].reachOn = None;
    }
}

void SkeletonPose::blendToward(const SkeletonPose& other, double fraction) {
    for (std::size_t index = 0; index < held.size(); ++index) {
        Held& bone = held[index];
        const Held& goal = other.held[index];
        bone.turn = mix(bone.turn, goal.turn, fraction);
        bone.move = mix(bone.move, goal.move, fraction);
        bone.scale = mix(bone.scale, goal.scale, fraction);
        bone.stretch = mix(bone.stretch, goal.stretch, fraction);
        bone.opacity = mix(bone.opacity, goal.opacity, fraction);
        bone.reach = mix(bone.reach, goal.reach, fraction);
        bone.bend = mix(bone.bend, goal.bend, fraction);
        // If either aim is missing, the turns mixed above stand, since `place` has already worked
        // the other aim out into one.
        bone.aim = bone.aim && goal.aim ? std::optional(mix(*bone.aim, *goal.aim, fraction)) : std::nullopt;
        if (bone.reachOn != goal.reachOn)
            bone.reachOn = None;
    }
    place();
}

void SkeletonPose::place() {
    // Parents must come before their children, as a bone reads its parent's place from this same
    // pass. A bone that a limb reaches on must come before that limb for the same reason.
    for (std::size_t index = 0; index < held.size(); ++index) {
        const SkeletonData::Bone& drawn = data->bones[index];
        const bool isRoot = drawn.parent == None;
        const Placed parent = isRoot ? Placed{} : placed[drawn.parent];
        Held& bone = held[index];
        Placed& result = placed[index];

        // `carry` includes the parent's stretch but the scale below doesn't, so a stretched bone
        // moves its children along without resizing them.
        result.position = parent.carry(drawn.joint + bone.move - (isRoot ? Vec2{} : data->bones[drawn.parent].joint));
        result.scale = parent.scale * bone.scale;
        // The limb needs the position and scale set above, and the angle below needs the turn it
        // finds, so it must be solved in between.
        if (drawn.limbEnd != None && held[drawn.limbEnd].reachOn != None)
            solveLimb(static_cast<int>(index), parent);
        else if (bone.aim)
            bone.turn = near((*bone.aim - parent.angle) * parent.handedness());
        result.angle = parent.angle + bone.turn * parent.handedness();
        result.ownScale = result.scale * bone.stretch;
        result.opacity = parent.opacity * std::clamp(bone.opacity, 0.0, 1.0);
    }
}

/// Finds the elbow or knee, then turns and stretches both bones to meet it, so that the end is on its goal whatever
/// the distance and however little the limb bends.
void SkeletonPose::solveLimb(int upper, const Placed& parent) {
    const auto& bones = data->bones;
    const int end = bones[upper].limbEnd;
    const int lower = bones[end].parent;
    const Held& wish = held[end];
    const Placed& top = placed[upper];

    // Only the distance along y counts as length. The held stretch is left out because its y part
    // is replaced below.
    const double upperLength = (bones[lower].joint - bones[upper].joint).y * top.scale.y;
    const double lowerLength = (bones[end].joint - bones[lower].joint).y * top.scale.y * held[lower].scale.y;
    const Vec2 goal = placed[wish.reachOn].carry(wish.reach - bones[wish.reachOn].joint);
    const Vec2 line = goal - top.position;
    const double distance = line.length();
    if (distance < Tiny || upperLength < Tiny || lowerLength < Tiny)
        return;

    // Beyond its reach the limb is stretched evenly: lengths 30 and 20 over a distance of 100 give
    // steps of 60 and 40, both twice as long.
    double along = distance * upperLength / (upperLength + lowerLength);
    // Within reach the law of cosines places the joint: lengths 30 and 40 over 50 give 18 along
    // and 24 across. The clamp is for a goal too near for the lengths, where the lower bone folds
    // straight back.
    if (distance < upperLength + lowerLength)
        along =
            std::clamp((distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance),
                       -upperLength, upperLength);
    const double across = std::sqrt(std::max(0.0, upperLength * upperLength - along * along));
    const double side = bones[upper].joint.x < 0 ? -1 : 1;
    const Vec2 forward = line / distance;
    const Vec2 outward = Vec2(forward.y, -forward.x) * (side * parent.handedness());
    // A bend of 1 keeps both lengths, 0 puts the joint on the line and -1 on the other side; the
    // stretches below make up the difference in length.
    const Vec2 upperStep = forward * along + outward * (across * wish.bend);
    const Vec2 lowerStep = line - upperStep;

    // Centring on the outward side lets two raised limbs at 170 and 190 blend across 180 instead
    // of swinging the long way round.
    held[upper].turn = near((headingOf(upperStep) - Down - parent.angle) * parent.handedness(), side * MidSwing);
    held[lower].turn = near((headingOf(lowerStep) - headingOf(upperStep)) * top.handedness());
    held[upper].stretch.y = upperStep.length() / upperLength;
    held[lower].stretch.y = lowerStep.length() / lowerLength;
    // Otherwise `place` would let the aim overwrite this turn when it comes to the lower bone.
    held[lower].aim.reset();
}

} // namespace engine
