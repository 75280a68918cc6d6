/*
 * Plays the animations of a shared SkeletonData and places, measures and draws the posed figure.
 * Changes of frame, animation or crossfade only mark the pose stale; the next call that needs it
 * samples the animation, blends in the crossfade and keeps the result. inRoom then carries bones
 * from the drawing into the room for bone, bounds and draw. Skins and emptied slots are kept apart
 * from the pose, and are consulted when a slot's picture is chosen.
 */
#include "engine/skeleton.h"

#include "engine/runtime.h"
#include "engine/skeleton_parser.h"
#include "engine/skeleton_pose.h"

namespace engine {
namespace {

constexpr int None = SkeletonData::None;

// Null becomes one shared empty skeleton, so the rest of the code can read data without a check.
std::shared_ptr<const SkeletonData> orBoneless(std::shared_ptr<const SkeletonData> data) {
    static const auto boneless = std::make_shared<const SkeletonData>();
    return data ? std::move(data) : boneless;
}

} // namespace

struct Skeleton::State {
    struct Slot {
        int skinPicture = None;
        bool emptied = false;
    };

    // Members are initialised in the order they are declared, so data must stay ahead of those
    // sized from it. A sprite has the same index as its picture.
    explicit State(std::shared_ptr<const SkeletonData> source)
        : data(orBoneless(std::move(source))), slots(data->slots.size()),
          mixSeconds(data->animations.size() * data->animations.size()), playing(data->firstAnimation), current(*data),
          faded(*data), scratch(*data) {
        for (const SkeletonData::Picture& picture : data->pictures)
            sprites.emplace_back(picture.name);
    }

    /// A boneless skeleton has been reported already, as missing or as broken.
    void reportMissing(std::string_view name) const {
        if (!data->bones.empty())
            noteMissing(name);
    }

    // One row for each animation faded from: of 3 animations, 1 to 2 is entry 1 * 3 + 2 = 5.
    // Neither index may be None.
    double& mixTime(int from, int to) { return mixSeconds[from * data->animations.size() + to]; }

    // Overwrites current but leaves stale alone. Without a crossfade fadeFrames is 0, so the test
    // below fails and nothing is divided by it.
    void poseAt(double moment) {
        if (playing != None)
            current.sample(data->animations[playing], moment, scratch);
        if (fadeElapsed < fadeFrames)
            current.blendToward(faded, 1 - eased(SkeletonData::Ease::Smooth, fadeElapsed / fadeFrames));
    }

    // Many questions in one frame cost one sampling. Whatever moves the frame or the crossfade
    // must set stale, or the old pose stays.
    const SkeletonPose& pose() {
        if (stale)
            poseAt(frame);
        stale = false;
        return current;
    }

    /// A point of a bone, given by its offset from the joint in the drawing, in the room.
    Placement inRoom(int bone, const Placement& figure, Vec2 offset = {}) {
        const SkeletonPose::Placed& part = pose().bone(bone);
        const Vec2 scale = figure.scale * data->zoom;
        // A mirror on one axis turns the bone the other way: with scale (-1, 1), a bone at 30 on a
        // figure at 10 comes out at -20. Mirrored on both axes it would be 40.
        return {figure.position + rotated(part.carry(offset) * scale, figure.angle), part.ownScale * scale,
                figure.angle + (scale.x * scale.y < 0 ? -part.angle : part.angle)};
    }

    /// Pictures are drawn in place, so each has the figure's origin for its own.
    Placement picturePlacement(int slot, const Placement& figure) {
        const SkeletonData::Slot& holder = data->slots[slot];
        Placement placement = inRoom(holder.bone, figure, -data->bones[holder.bone].joint);
        if (holder.mirrored)
            placement.scale.x = -placement.scale.x;
        return placement;
    }

    // A None from the pose counts as an answer and hides the slot; the skin's picture shows when
    // the pose says nothing of it.
    int picture(int slot) { return pose().picture(slot).value_or(slots[slot].skinPicture); }

    std::shared_ptr<const SkeletonData> data;
    std::vector<Sprite> sprites;
    std::vector<Slot> slots;
    std::vector<double> mixSeconds;

    int playing;
    double frame = 0;
    /// The end that the last advance ran past, if it did.
    std::optional<double> passedEnd;
    double fadeFrames = 0;
    double fadeElapsed = 0;

    bool stale = true;
    SkeletonPose current;
    /// The pose that the crossfade began in.
    SkeletonPose faded;
    SkeletonPose scratch;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : state(std::make_unique<State>(std::move(data))) {
    setSkin("default");
}

Skeleton::~Skeleton() = default;

std::vector<std::string> Skeleton::animationNames() const {
    std::vector<std::string> names;
    for (const SkeletonData::Animation& animation : state->data->animations)
        names.push_back(animation.name);
    return names;
}

bool Skeleton::hasAnimation(std::string_view name) const {
    return indexOfNamed(state->data->animations, name) != None;
}

double Skeleton::frameCount(std::string_view name) const {
    const int index = indexOfNamed(state->data->animations, name);
    return index == None ? 0 : state->data->animations[index].frames;
}

void Skeleton::setAnimation(std::string_view name) {
    const int next = indexOfNamed(state->data->animations, name);
    if (next == None)
        return state->reportMissing(name);
    if (next == state->playing)
        return;

    // An animation that has just ended is left from its last pose, not from the first that it has wrapped round to.
    state->poseAt(state->passedEnd.value_or(state->frame));
    // The pose just made has any running crossfade blended in, so a change in mid-fade starts from
    // the mixture. The mix time must be read before playing changes, and setFrame comes last, as
    // it clamps to the new animation's length.
    state->faded = state->current;
    state->fadeFrames = seconds(state->mixTime(state->playing, next));
    state->fadeElapsed = 0;
    state->playing = next;
    setFrame(0);
}

const std::string& Skeleton::animation() const {
    static const std::string nothing;
    return state->playing == None ? nothing : state->data->animations[state->playing].name;
}

double Skeleton::frame() const {
    return state->frame;
}

void Skeleton::setFrame(double frame) {
    // clamp would let NaN through. With no animation the length is 0, and so is the frame.
    state->frame = std::isnan(frame) ? 0 : std::clamp(frame, 0.0, frameCount());
    state->passedEnd.reset();
    state->stale = true;
}

void Skeleton::setMix(std::string_view from, std::string_view to, double seconds) {
    const int first = indexOfNamed(state->data->animations, from);
    const int second = indexOfNamed(state->data->animations, to);
    if (first != None && second != None)
        state->mixTime(first, second) = seconds;
}

bool Skeleton::advance(double frames) {
    // The crossfade moves one frame a call, whatever frames is, so it goes on even while the
    // animation stands still.
    if (state->fadeElapsed < state->fadeFrames) {
        ++state->fadeElapsed;
        state->stale = true;
    }
    state->passedEnd.reset();
    if (state->playing == None || frames == 0)
        return false;

    const double length = frameCount();
    const double reached = state->frame + frames;
    // floor wraps backwards too. With a length of 30, 28 + 5 = 33 becomes 3 and the end passed is
    // 30; 2 - 5 = -3 becomes 27 and the end passed is 0. Landing exactly on 30 counts as passing
    // it and gives 0. setFrame clears passedEnd, so that is set afterwards.
    setFrame(reached - std::floor(reached / length) * length);
    if (reached >= length || reached < 0)
        state->passedEnd = reached < 0 ? 0 : length;
    return state->passedEnd.has_value();
}

void Skeleton::setSkin(std::string_view name) {
    const SkeletonData& data = *state->data;
    const int skin = indexOfNamed(data.skins, name);
    if (skin == None)
        return state->reportMissing(name);
    // Starting from each slot's own picture wipes what the last skin set, and the fresh Slot has
    // emptied false.
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
        state->slots[slot] = {data.slots[slot].picture};
    for (const SkeletonData::Setting& setting : data.skins[skin].pictures)
        state->slots[setting.target].skinPicture = setting.other;
}

void Skeleton::emptySlot(std::string_view slot) {
    if (const int index = indexOfNamed(state->data->slots, slot); index != None)
        state->slots[index].emptied = true;
}

std::optional<BoneState> Skeleton::bone(std::string_view name, const Placement& placement) const {
    const int index = indexOfNamed(state->data->bones, name);
    if (index == None)
        return std::nullopt;
    const auto [position, scale, angle] = state->inRoom(index, placement);
    return BoneState{position.x, position.y, -angle, scale.x, scale.y};
}

Rect Skeleton::bounds(const Placement& placement) const {
    std::optional<Rect> whole;
    for (const int slot : state->data->drawOrder) {
        const int picture = state->picture(slot);
        const bool isProp = state->slots[slot].skinPicture == None;
        if (isProp || picture == None)
            continue;
        const auto [position, scale, angle] = state->picturePlacement(slot, placement);
        const Rect part = placed(state->sprites[picture].box(), position, scale, angle);
        // The first part seeds the box, so no empty Rect at the origin stretches it.
        whole = united(whole.value_or(part), part);
    }
    return whole ? *whole : placed(state->data->size, placement.position, placement.scale, placement.angle);
}

void Skeleton::draw(Canvas& canvas, const Placement& placement, Colour tint, double alpha) const {
    if (alpha <= 0)
        return;
    for (const int slot : state->data->drawOrder) {
        const int picture = state->picture(slot);
        if (picture == None || state->slots[slot].emptied)
            continue;
        const auto [position, scale, angle] = state->picturePlacement(slot, placement);
        const double opacity = alpha * state->pose().bone(state->data->slots[slot].bone).opacity;
        canvas.draw(state->sprites[picture], position,
                    {.scale = scale, .angle = angle, .tint = tint, .alpha = opacity});
    }
}

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& name) {
    const auto find = [](const std::string& wanted) -> std::optional<SkeletonSource> {
        const std::string file = bakedSkeletonFile(wanted);
        if (std::optional<std::string> text = readFile(dataPath(file)))
            return SkeletonSource{file, std::move(*text)};
        return std::nullopt;
    };
    try {
        // A missing file, be it this one or one it includes, makes the parser throw and ends as
        // null, which Skeleton accepts. Exceptions of other kinds pass through.
        return std::make_shared<const SkeletonData>(parseSkeleton(name, find));
    } catch (const SkeletonError& error) {
        log(std::string("Broken skeleton: ") + error.what());
        return nullptr;
    }
}

} // namespace engine
