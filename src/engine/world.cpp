/*
 * Drives the instances through a frame: timers, input, answers, steps, movement, collisions and
 * animation, then a room change, drawing and the freeing of the dead. forEach carries the events,
 * and handlers may create or kill instances on the way. Death is a mark; memory is released in
 * freeTheDead, outside the event loops, so pointers in the class lists and drawOrder hold until
 * then. Room changes wait as stored requests for their point in the frame.
 */
#include "engine/world.h"

#include "engine/audio.h"
#include "engine/graphics.h"

#include <algorithm>

namespace engine {

/// Gives an event to the instances that exist now and still live when their turn comes.
template <typename Event>
void World::forEach(Event event) {
    // An index, not an iterator, since an event may adopt a new instance and so move the vector's
    // storage. The end is fixed first, so newcomers wait for the next event.
    for (std::size_t index = 0, end = instances.size(); index < end; ++index)
        if (Instance& instance = *instances[index]; instance.isAlive())
            event(instance);
}

void World::runFrame() {
    forEach([](Instance& instance) { instance.runTimers(); });

    deliverKeys();
    if (const Input& state = input(); state.pointerHeld() || state.pointerReleased())
        forEach([&state](Instance& instance) { instance.handlePointer(state); });

    deliverAnswers();

    forEach([](Instance& instance) { instance.onStep(); });

    backdrop.offset += backdrop.velocity;
    // A separate pass, so that everyone has moved before the first collision is handled.
    forEach([](Instance& instance) { instance.move(); });
    forEach([&area = views[0].area](Instance& instance) {
        instance.onCollisions();
        // onCollisions may have killed it.
        if (instance.isAlive() && !instance.bounds().overlaps(area))
            instance.onOutsideRoom();
    });

    forEach([](Instance& instance) { instance.animate(); });

    changeRoom();
    draw();
    freeTheDead();
}

void World::suspend() {
    forEach([](Instance& instance) { instance.onSuspend(); });
}

void World::adopt(std::unique_ptr<Instance> owned, Vec2 position) {
    Instance& instance = *instances.emplace_back(std::move(owned));
    instance.number = ++lastSerial;
    instance.moveTo(position);
    // The class lists come before onCreate, so that the new instance can already be found from
    // there.
    for (auto& [type, index] : classes)
        if (index.matches(instance))
            index.members.push_back(&instance);
    instance.onCreate();
}

// The first request for a class scans the instances; afterwards adopt and freeTheDead keep its
// list up to date. The list changes when they run, and it may hold dead instances until
// freeTheDead.
const std::vector<Instance*>& World::instancesOf(const std::type_info& type, bool (*matches)(const Instance&)) {
    const auto [entry, isNew] = classes.try_emplace(&type, ClassIndex{matches, {}});
    std::vector<Instance*>& members = entry->second.members;
    if (isNew)
        for (const auto& instance : instances)
            if (matches(*instance))
                members.push_back(instance.get());
    return members;
}

void World::deliverKeys() {
    const Input& state = input();
    for (int code = 0; code < static_cast<int>(Key::Count); ++code) {
        const auto key = static_cast<Key>(code);
        if (state.keyPressed(key))
            forEach([key](Instance& instance) { instance.onKeyPress(key); });
        else if (state.keyReleased(key))
            forEach([key](Instance& instance) { instance.onKeyRelease(key); });
    }
}

void World::deliverAnswers() {
    const Services& outside = services();
    while (const auto answer = outside.gameService.poll())
        forEach([&answer](Instance& instance) { instance.onGameServiceAnswer(*answer); });
    while (const auto answer = outside.ads.poll())
        forEach([&answer](Instance& instance) { instance.onAdAnswer(*answer); });
    while (const auto answer = outside.network.poll())
        forEach([&answer](Instance& instance) { instance.onHttpAnswer(*answer); });
}

void World::changeRoom() {
    if (!nextRoom && !restarting)
        return;
    // A restart outranks a requested room and goes to room 0.
    const RoomId next = restarting ? 0 : *nextRoom;
    removeInstances(restarting);
    if (restarting)
        audio().stopAll();
    // Cleared before enter, so that a request made while the new room is populated stands for the
    // next frame.
    nextRoom.reset();
    restarting = false;
    enter(next);
}

void World::enter(RoomId next) {
    room = next;
    input().endRoom();

    const Vec2 display = displaySize();
    views = {};
    // As wide as the room, with the display's proportions: a room width of 720 on a 1080 x 2160
    // display gives a height of 1440.
    views[0].clipTo({0, 0, RoomSize.x, RoomSize.x * display.y / display.x});

    const Room& definition = rooms.at(room);
    // Set before populate, since an instance's onCreate may adjust it, as
    // CharacterScreenController does.
    backdrop = {};
    if (!definition.backdrop.empty())
        backdrop.sprite = definition.backdrop;
    if (definition.populate)
        definition.populate();
}

void World::draw() {
    drawOrder.clear();
    forEach([this](Instance& instance) { drawOrder.push_back(&instance); });
    // Greater depths come first and so lie underneath. The serial settles ties, as this sort is
    // not stable.
    std::ranges::sort(drawOrder, [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->serial() < b->serial();
    });

    graphics().beginFrame();
    for (int number = 0; number < ViewCount; ++number) {
        if (!views[number].visible)
            continue;
        Canvas& canvas = graphics().beginView(number, views[number]);
        drawBackdrop(canvas, views[number].area);
        for (Instance* instance : drawOrder) {
            // Checked again, since an earlier onDraw may have killed it.
            if (instance->isAlive() && instance->visible) {
                canvas.resetPen();
                instance->onDraw(canvas);
            }
        }
    }
    graphics().endFrame();
}

void World::drawBackdrop(Canvas& canvas, const Rect& area) const {
    canvas.resetPen();
    canvas.colour = backdrop.colour;
    canvas.fillRect(area);

    const Vec2 position = views[0].area.centre() + backdrop.offset;
    const Vec2 tile = backdrop.sprite.size() * backdrop.scale;
    const DrawStyle style{.scale = backdrop.scale};
    // An empty sprite has a tile of 0, which would divide by zero below and keep the loops from
    // advancing.
    if (!backdrop.tiled || tile.x < 1 || tile.y < 1) {
        canvas.draw(backdrop.sprite, position, style);
        return;
    }

    const Vec2 origin = backdrop.sprite.origin() * backdrop.scale;
    const Vec2 corner = position - origin;
    // The last tile edge at or before the area's: with corner 30, tile 100 and left 0, floor(-0.3)
    // = -1 gives -70.
    const Vec2 start =
        corner + tile * Vec2{std::floor((area.left - corner.x) / tile.x), std::floor((area.top - corner.y) / tile.y)};
    for (double top = start.y; top < area.bottom; top += tile.y)
        for (double left = start.x; left < area.right; left += tile.x)
            canvas.draw(backdrop.sprite, Vec2{left, top} + origin, style);
}

void World::removeInstances(bool persistentToo) {
    for (const auto& instance : instances)
        if (persistentToo || !instance->persistent)
            *instance->life = nullptr;
    freeTheDead();
}

void World::freeTheDead() {
    const auto isDead = [](const auto& instance) { return !instance->isAlive(); };
    if (std::ranges::none_of(instances, isDead))
        return;

    // The lists are put in order first, since a destructor may still look at them.
    for (auto& [type, index] : classes)
        std::erase_if(index.members, isDead);
    std::vector<std::unique_ptr<Instance>> dead;
    for (auto& instance : instances)
        if (isDead(instance))
            dead.push_back(std::move(instance));
    std::erase(instances, nullptr);
    // From the back, so that the newest die first.
    while (!dead.empty())
        dead.pop_back();
}

} // namespace engine
