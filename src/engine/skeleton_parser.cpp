/*
 * Reads the text of a skeleton, a statement at a time, into a SkeletonData. A Parser reads one
 * file and starts another for each file it includes; they share one Draft, so bones, poses, the
 * drawing and the animation under way carry over from file to file. Names are turned into indices
 * as they are read, so what a line refers to must be declared above it. Once the outermost file is
 * done, the whole is checked for a size and a bone.
 */
#include "engine/skeleton_parser.h"

#include "engine/skeleton_words.h"

#include <map>

namespace engine {
namespace {

using Channel = SkeletonData::Channel;
using Ease = SkeletonData::Ease;
using Setting = SkeletonData::Setting;
using Settings = SkeletonData::Settings;

constexpr int None = SkeletonData::None;
constexpr double BlinkFrames = 7;
constexpr std::string_view DrawingSuffix = ".svg";

// Show has no word here: it is written as an equals sign after a slot's name.
constexpr std::pair<std::string_view, Channel> ChannelWords[] = {
    {"turn", Channel::Turn},       {"aim", Channel::Aim},   {"move", Channel::Move},   {"scale", Channel::Scale},
    {"stretch", Channel::Stretch}, {"fade", Channel::Fade}, {"reach", Channel::Reach}, {"bend", Channel::Bend}};

constexpr std::pair<std::string_view, Ease> EaseWords[] = {{"smooth", Ease::Smooth}, {"linear", Ease::Linear},
                                                           {"in", Ease::In},         {"out", Ease::Out},
                                                           {"back", Ease::Back},     {"snap", Ease::Snap}};

/// "arm_left" for "arm_right" and the other way round; a name without a side stays as it is.
std::string otherSide(const std::string& name) {
    const std::string stem = name.substr(0, name.rfind('_') + 1);
    if (name.ends_with("_right"))
        return stem + "left";
    return name.ends_with("_left") ? stem + "right" : name;
}

template <typename Item>
int counterpart(const std::vector<Item>& items, int index) {
    // An item with no side, or whose other side isn't declared, is its own counterpart.
    const int other = indexOfNamed(items, otherSide(items[index].name));
    return other == None ? index : other;
}

void append(Settings& settings, const Settings& more) {
    settings.insert(settings.end(), more.begin(), more.end());
}

/// Adds the item, or replaces the one of its name. Gives its index.
template <typename Item>
int define(std::vector<Item>& items, Item item) {
    // A replaced item keeps its index, so whatever refers to it by number then means the new one.
    if (indexOfNamed(items, item.name) == None)
        items.push_back(item);
    const int index = indexOfNamed(items, item.name);
    items[index] = std::move(item);
    return index;
}

/// What the files of one skeleton build up between them.
struct Draft {
    const SkeletonFinder& find;
    SkeletonData data = {};
    std::map<std::string, Settings> poses = {};
    std::string drawing = "";
    /// The files being read, outermost first.
    std::vector<std::string> open = {};
    /// The animation that keys are being added to, and what each of its keys starts from.
    int current = None;
    Settings base = {};
    // A new key must lie above this; -1 lets frame 0 through.
    double lastKeyFrame = -1;
};

/// Reads one file into the draft.
class Parser {
public:
    Parser(Draft& draft, const SkeletonSource& source) : draft(draft), data(draft.data), words(source) {}

    void read(const std::string& name) {
        draft.open.push_back(name);
        while (words.nextStatement()) {
            statement();
            words.endStatement();
        }
        draft.open.pop_back();
        // Included files have finished by now, so the outer file's own first animation replaces
        // theirs.
        if (firstAnimation != None)
            data.firstAnimation = firstAnimation;
        // An included file may hold poses alone, so the check waits until the outermost one is
        // done.
        if (draft.open.empty() && (data.bones.empty() || data.size.width() <= 0))
            words.fail("a skeleton needs a size and a bone");
    }

private:
    void statement() {
        if (words.atNumber())
            return key();
        const bool both = words.accept("both");
        const std::string word = words.name();
        if (word == "bone")
            bone(both);
        else if (word == "slot")
            slot(both);
        else if (both)
            words.fail("only a bone or a slot can be declared on both sides");
        else if (word == "extends" || word == "include")
            include();
        else if (word == "size")
            size();
        else if (word == "zoom")
            data.zoom = words.positiveNumber();
        else if (word == "art")
            draft.drawing = words.name();
        else if (word == "skin")
            skin();
        else if (word == "pose")
            pose();
        else if (word == "animation")
            animation();
        else if (word == "during")
            overlay();
        else if (word == "wave")
            wave();
        else if (word == "blink")
            blinks();
        else
            words.fail("no line begins with \"" + word + '"');
    }

    void include() {
        const std::string name = words.name();
        // open holds the chain of files being read, so a loop through several files is caught too.
        if (std::ranges::count(draft.open, name) > 0)
            words.fail(name + " builds on itself");
        const std::optional<SkeletonSource> source = draft.find(name);
        if (!source)
            words.fail("there is no skeleton \"" + name + '"');
        Parser(draft, *source).read(name);
    }

    void size() {
        const Vec2 topLeft = words.point();
        const double width = words.positiveNumber();
        data.size = Rect::at(topLeft, {width, words.positiveNumber()});
    }

    template <typename Item>
    int lookUp(const std::vector<Item>& items, const std::string& kind, const std::string& name) {
        const int index = indexOfNamed(items, name);
        if (index == None)
            words.fail("there is no " + kind + " \"" + name + '"');
        return index;
    }

    template <typename Item>
    int declare(std::vector<Item>& items, const Item& item) {
        // Bones and slots go through here, so a file can't redefine those of a file it builds on.
        // Skins, poses and animations it can replace.
        if (indexOfNamed(items, item.name) != None)
            words.fail('"' + item.name + "\" is declared twice");
        return define(items, item);
    }

    void bone(bool both) {
        const std::string name = words.name();
        int parent = None;
        // The first bone is the root and names no parent. Later ones must name one already
        // declared, which keeps parents before their children.
        if (!data.bones.empty()) {
            words.expect("on");
            parent = lookUp(data.bones, "bone", words.name());
        }
        words.expect("at");
        const Vec2 joint = words.point();
        declare(data.bones, {name, parent, joint});
        // The other side hangs on the parent's counterpart with x negated: for hand_right on
        // arm_right at (12, 40), hand_left goes on arm_left at (-12, 40).
        if (both && parent != None)
            declare(data.bones, {otherSide(name), counterpart(data.bones, parent), {-joint.x, joint.y}});
    }

    void slot(bool both) {
        const std::string name = words.name();
        // Without "on", the slot takes the bone of its own name.
        const int bone = lookUp(data.bones, "bone", words.accept("on") ? words.name() : name);
        const int shown = words.accept("=") ? picture(draft.drawing) : None;
        std::vector<int>& order = data.drawOrder;
        auto place = order.end();
        // over is added as 0 or 1. Insertion goes before the iterator, so "behind" stops at the
        // slot found and "over" steps past it. With neither, the slot goes at the end of the list,
        // in front of the others.
        if (const bool over = words.accept("over"); over || words.accept("behind"))
            place = std::ranges::find(order, lookUp(data.slots, "slot", words.name())) + over;
        place = order.insert(place, declare(data.slots, {name, bone, shown, false, draft.drawing}));
        // place now points at the slot just inserted, so the other side goes behind it: after
        // body, a pair declared as arm_right gives body, arm_left, arm_right.
        if (both)
            order.insert(place, declare(data.slots,
                                        {otherSide(name), counterpart(data.bones, bone), shown, true, draft.drawing}));
    }

    int picture(std::string drawing) {
        std::string group = words.name();
        if (group == "none")
            return None;
        // A group can name its own drawing: "hero/coat.svg#sleeve" gives the drawing
        // "hero/coat.svg", the group "sleeve" and the sprite "hero/coat/sleeve".
        if (const std::size_t mark = group.find('#'); mark != std::string::npos) {
            drawing = group.substr(0, mark);
            group.erase(0, mark + 1);
        }
        if (!drawing.ends_with(DrawingSuffix))
            words.fail("\"" + group + "\" needs a drawing: name an SVG file in an art line before its slot");
        const std::string name = drawing.substr(0, drawing.size() - DrawingSuffix.size()) + '/' + group;
        const int known = indexOfNamed(data.pictures, name);
        return known != None ? known : define(data.pictures, {name, drawing, group, words.place()});
    }

    void skin() {
        // Braces evaluate from left to right, so the name is read before the clauses.
        const SkeletonData::Skin skin{words.name(), clauses()};
        if (std::ranges::any_of(skin.pictures, [](const Setting& each) { return each.channel != Channel::Show; }))
            words.fail("a skin only gives pictures to slots");
        define(data.skins, skin);
    }

    void pose() {
        const std::string name = words.name();
        // Lines that use a pose copy its settings, so redefining it affects later lines alone.
        draft.poses[name] = clauses();
    }

    /// A colon and a list, or nothing at all.
    Settings clauses() {
        Settings settings;
        if (words.accept(":") && !words.peek().empty()) {
            do
                append(settings, clause());
            while (words.accept(","));
        }
        return settings;
    }

    Settings clause() {
        if (words.accept("mirror"))
            return mirrored(clause());
        if (words.accept("both")) {
            const Settings side = clause();
            // The mirrored half goes first, so that the words as written win on a bone that is its
            // own counterpart: "both head turn 10" gives -10, then 10, and the 10 outranks it.
            Settings settings = mirrored(side);
            append(settings, side);
            return settings;
        }
        // What follows the name decides what it is: an equals sign makes it a slot, a channel word
        // a bone, and a comma or nothing a pose. One bone can take several channels, as in "head
        // turn 5 fade 0.5".
        const std::string name = words.name();
        if (words.accept("=")) {
            const int slot = lookUp(data.slots, "slot", name);
            return {{Channel::Show, slot, {}, picture(data.slots[slot].drawing)}};
        }
        Settings settings;
        while (const std::optional<Channel> channel = acceptOneOf(ChannelWords))
            settings.push_back(boneSetting(lookUp(data.bones, "bone", name), *channel));
        if (settings.empty() && !words.peek().empty() && words.peek() != ",")
            words.fail("\"" + words.peek() + "\" is nothing that a bone does");
        return settings.empty() ? namedPose(name) : settings;
    }

    template <typename Value, std::size_t Count>
    std::optional<Value> acceptOneOf(const std::pair<std::string_view, Value> (&choices)[Count]) {
        for (const auto& [word, value] : choices)
            if (words.accept(word))
                return value;
        return std::nullopt;
    }

    const Settings& namedPose(const std::string& name) {
        const auto pose = draft.poses.find(name);
        if (pose == draft.poses.end())
            words.fail("there is no pose \"" + name + '"');
        return pose->second;
    }

    Setting boneSetting(int bone, Channel channel) {
        // With one number, scale is even and stretch changes y alone: "scale 2" gives (2, 2),
        // "stretch 2" gives (1, 2). Move and reach need two numbers.
        Setting setting{channel, bone, Vec2(words.number())};
        if (channel == Channel::Move || channel == Channel::Reach)
            setting.value.y = words.number();
        else if (channel == Channel::Scale)
            setting.value.y = words.atNumber() ? words.number() : setting.value.x;
        else if (channel == Channel::Stretch)
            setting.value = words.atNumber() ? Vec2(setting.value.x, words.number()) : Vec2(1, setting.value.x);
        if (channel == Channel::Reach) {
            setting.other = words.accept("on") ? lookUp(data.bones, "bone", words.name()) : 0;
            noteLimb(setting);
        }
        return setting;
    }

    // Marks the bone two above the target as the top of a limb that reaches. limbEnd holds one
    // index, so a second end for the same limb is refused.
    void noteLimb(const Setting& reach) {
        const SkeletonData::Bone& end = data.bones[reach.target];
        const int upper = end.parent == None ? None : data.bones[end.parent].parent;
        const auto hangs = [this](const SkeletonData::Bone& bone) {
            const Vec2 step = bone.joint - data.bones[bone.parent].joint;
            return step.x == 0 && step.y > 0;
        };
        // upper is tested first, because hangs reads the parent's joint and would index with None.
        if (upper == None || !hangs(end) || !hangs(data.bones[end.parent]))
            words.fail(end.name + " can't reach: it must end a limb of two bones that is drawn straight down");
        // Children come after their parents, so an index below upper can't belong to the limb.
        // With upper at 2, its child at 3 and the end at 4, the reach may be on 0 or 1.
        if (reach.other >= upper)
            words.fail(end.name + " can only reach on a bone that is declared before its limb");
        int& limbEnd = data.bones[upper].limbEnd;
        if (limbEnd != None && limbEnd != reach.target)
            words.fail(end.name + " can't reach: its limb already reaches with " + data.bones[limbEnd].name);
        limbEnd = reach.target;
    }

    Settings mirrored(Settings settings) {
        for (Setting& setting : settings) {
            const Channel channel = setting.channel;
            setting.target = channel == Channel::Show ? counterpart(data.slots, setting.target)
                                                      : counterpart(data.bones, setting.target);
            // Mirroring swaps left and right, so turns, aims and sideways distances change sign;
            // the other channels keep their values.
            if (channel == Channel::Turn || channel == Channel::Aim || channel == Channel::Move ||
                channel == Channel::Reach)
                setting.value.x = -setting.value.x;
            if (channel == Channel::Reach) {
                setting.other = counterpart(data.bones, setting.other);
                // The mirrored limb now reaches too, so it must meet the same rules and have its
                // own limbEnd set.
                noteLimb(setting);
            }
        }
        return settings;
    }

    void animation() {
        const std::string name = words.name();
        SkeletonData::Animation made;
        const bool reverses = words.accept("reverses");
        const bool isCopy = reverses || words.accept("copies");
        if (isCopy) {
            made = data.animations[lookUp(data.animations, "animation", words.name())];
            made.reversed ^= reverses;
        } else {
            made.frames = words.positiveNumber();
            // clauses runs before the assignments, so "same" on this line still means the settings
            // of the key or animation read before. The result then underlies each key that
            // follows.
            draft.base = draft.poses["same"] = clauses();
            // Both ends are equal, so an animation given no keys holds one pose throughout.
            made.keys = {{0, Ease::Smooth, draft.base}, {made.frames, Ease::Smooth, draft.base}};
        }
        made.name = name;
        draft.current = define(data.animations, made);
        // For a copy this is its very end, so key() refuses to add to it; base still holds an
        // earlier animation's settings. Overlays and waves can be added.
        draft.lastKeyFrame = isCopy ? made.frames : -1;
        if (firstAnimation == None)
            firstAnimation = draft.current;
    }

    SkeletonData::Animation& currentAnimation() {
        if (draft.current == None)
            words.fail("this line belongs under an animation");
        return data.animations[draft.current];
    }

    /// An animation always has a key at each end, and until it is given a last one it returns to its first.
    void key() {
        SkeletonData::Animation& animation = currentAnimation();
        SkeletonData::Key key{words.number(), acceptOneOf(EaseWords).value_or(Ease::Smooth), draft.base};
        if (key.frame < 0 || key.frame <= draft.lastKeyFrame || key.frame > animation.frames)
            words.fail("keys must come in rising order, within the animation's length");
        // A key starts from base, not from the key before, whose settings carry over through
        // "same". That is updated after these clauses are read, so here it still means the earlier
        // key.
        append(key.settings, clauses());
        draft.poses["same"] = key.settings;
        draft.lastKeyFrame = key.frame;

        std::vector<SkeletonData::Key>& keys = animation.keys;
        // With a length of 30, a key at 0 also fills 30, one at 10 goes in between, and one at 30
        // replaces the last. Inserting before the last keeps the order rising.
        if (key.frame == 0)
            keys = {key, {animation.frames, key.ease, key.settings}};
        else if (key.frame == animation.frames)
            keys.back() = key;
        else
            keys.insert(keys.end() - 1, key);
    }

    void span(SkeletonData::Overlay& overlay) {
        overlay.from = words.number();
        overlay.to = words.number();
        if (overlay.from < 0 || overlay.to <= overlay.from || overlay.to > currentAnimation().frames)
            words.fail("a span must run forward, within the animation's length");
    }

    void overlay() {
        SkeletonData::Overlay overlay;
        span(overlay);
        overlay.settings = clauses();
        currentAnimation().overlays.push_back(overlay);
    }

    void wave() {
        SkeletonData::Wave wave;
        wave.to = currentAnimation().frames;
        wave.period = words.positiveNumber();
        if (words.accept("late"))
            wave.delay = words.number();
        if (words.accept("during"))
            span(wave);
        wave.settings = clauses();
        currentAnimation().waves.push_back(wave);
    }

    void blinks() {
        do {
            const double frame = words.number();
            // The pose "blink" must be defined above. A line can list several frames, and each
            // gets its own overlay.
            currentAnimation().overlays.push_back({frame, frame + BlinkFrames, namedPose("blink")});
        } while (words.atNumber());
    }

    Draft& draft;
    SkeletonData& data;
    SkeletonWords words;
    int firstAnimation = None;
};

} // namespace

SkeletonData parseSkeleton(const std::string& name, const SkeletonFinder& find) {
    const std::optional<SkeletonSource> source = find(name);
    if (!source)
        throw SkeletonError(name + ": there is no such skeleton");
    Draft draft{find};
    // Added before the file is read, so that Skeleton finds "default" even if no file defines it.
    // A file that does replaces it.
    draft.data.skins.push_back({"default", {}});
    Parser(draft, *source).read(name);
    return std::move(draft.data);
}

} // namespace engine
