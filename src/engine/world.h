#pragma once

#include "engine/instances.h"
#include "engine/rooms.h"

#include <unordered_map>

namespace engine {

/// Owns the instances and the room they stand in, and gives them their events in the order of a frame.
class World {
public:
    explicit World(std::vector<Room> rooms) : rooms(std::move(rooms)) {}
    ~World() { removeInstances(true); }

    void start() { enter(0); }
    void runFrame();
    void suspend();

    void adopt(std::unique_ptr<Instance> instance, Vec2 position);
    const std::vector<Instance*>& instancesOf(const std::type_info& type, bool (*matches)(const Instance&));

    void requestRoom(RoomId room) { nextRoom = room; }
    void requestRestart() { restarting = true; }

    const std::vector<Room> rooms;
    RoomId room = 0;
    Backdrop backdrop;
    std::array<View, ViewCount> views;

private:
    /// The instances of one class, kept from the first time that the class is asked for.
    struct ClassIndex {
        bool (*matches)(const Instance&);
        std::vector<Instance*> members;
    };

    template <typename Event>
    void forEach(Event event);
    void deliverKeys();
    void deliverAnswers();
    void changeRoom();
    void enter(RoomId next);
    void draw();
    void drawBackdrop(Canvas& canvas, const Rect& area) const;
    void removeInstances(bool persistentToo);
    void freeTheDead();

    std::vector<std::unique_ptr<Instance>> instances;
    std::unordered_map<const std::type_info*, ClassIndex> classes;
    std::vector<Instance*> drawOrder;
    std::optional<RoomId> nextRoom;
    bool restarting = false;
    int lastSerial = 0;
};

} // namespace engine
