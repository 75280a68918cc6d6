/*
 * Checks the order in which a frame hands events to instances, and how timers, destruction, room
 * changes, input and sound fit into it. Witness instances append their events to one shared list
 * and may run an action on an event; nextFrame() steps the game once and returns the events a test
 * asks about. The exact order of that list is what most tests compare.
 */
#include "engine/audio.h"
#include "harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using harness::Harness;

namespace {

using Events = std::vector<std::string>;

harness::Options twoEmptyRooms() {
    return {.rooms = {{"first"}, {"second"}}};
}

/// Writes down its events, and does what a test asks on one of them.
class Witness : public Instance {
public:
    // Keeps a reference to the list, which therefore has to outlive the instance.
    Witness(Events& events, std::string name = "") : events(events), name(std::move(name)) {}

    // Keyed by the event alone, without the witness's name: "timer0", not "a.timer0".
    std::map<std::string, std::function<void()>> on;

private:
    // The event is written down before its action runs, so whatever the action causes comes after
    // it in the list.
    void note(const std::string& event) {
        events.push_back(name + event);
        if (on.contains(event))
            on[event]();
    }

    void onCreate() override {
        // Nothing is painted, but the sprite still has a size of 100 x 100 for presses to hit and
        // an animation to end.
        setSprite(paintSprite({0, 0, 100, 100}, [](Canvas&) {}));
    }
    void onDestroy() override { note("destroy"); }
    void onTimer(int slot) override { note("timer" + std::to_string(slot)); }
    void onKeyPress(Key) override { note("key"); }
    void onKeyRelease(Key) override { note("keyUp"); }
    void onPress() override { note("press"); }
    void onRelease() override { note("release"); }
    void onPointerLeave() override { note("leave"); }
    void onStep() override { note("step"); }
    void onCollisions() override { note("collisions"); }
    void onOutsideRoom() override { note("outside"); }
    void onAnimationEnd() override { note("animationEnd"); }
    void onDraw(Canvas& canvas) override { note("draw" + std::to_string(canvas.view())); }

    Events& events;
    std::string name;
};

class WorldTest : public testing::Test {
protected:
    void SetUp() override { game.step(0); }

    /// Those of the next frame's events whose names hold one of the words.
    Events nextFrame(std::initializer_list<std::string_view> words) {
        // Drops what earlier frames left, so a test sees a single frame.
        events.clear();
        game.step();
        // Words match anywhere in the name: "key" also lets "keyUp" through, and an empty word
        // lets everything through.
        std::erase_if(events, [&](const std::string& event) {
            return std::ranges::none_of(words, [&](auto word) { return event.find(word) != event.npos; });
        });
        return events;
    }

    // Declared before the game so that it is destroyed after it: the witnesses write to this list
    // as long as they live.
    Events events;
    Harness game{twoEmptyRooms()};
};

} // namespace

TEST_F(WorldTest, AFrameRunsEachPhaseOverAllInstancesAndDrawsByDepthPerView) {
    auto& a = create<Witness>({}, events, "a.");
    auto& b = create<Witness>({}, events, "b.");
    // Takes a out of the room in one step. Its press still arrives, since input is delivered
    // before the movement.
    a.velocity = {-500, 0};
    // Greater depth is drawn first, so b goes beneath a although it was created later.
    b.depth = 1;
    // Both timers fire in the next frame, in order of their slots and not in the order they were
    // armed.
    b.arm(3, 1);
    b.arm(1, 0.2);
    a.arm(7, 1);
    view(2).clipTo({0, 0, 50, 50});
    input().fingerDown({10, 10});
    input().keyDown(Key::Space);

    // Each phase passes over all instances before the next begins, but an instance hears that it
    // is outside the room right after its own collisions.
    EXPECT_EQ(nextFrame({""}),
              (Events{"a.timer7", "b.timer1", "b.timer3", "a.key", "b.key", "a.press", "b.press", "a.step", "b.step",
                      "a.collisions", "a.outside", "b.collisions", "a.animationEnd", "b.animationEnd", "b.draw0",
                      "a.draw0", "b.draw2", "a.draw2"}));
}

TEST_F(WorldTest, TimersRoundUpAndNeverFireInTheFrameThatArmedThem) {
    auto& a = create<Witness>({}, events, "a.");
    auto& b = create<Witness>({}, events, "b.");
    // Slot 1 is due in the same frame but is disarmed before its turn. b's timers are still to be
    // looked at when slot 0 is armed, and yet it must wait for the next frame.
    a.on["timer0"] = [&] { a.arm(5, 1), b.arm(0, 1), a.disarm(1); };
    a.arm(0, 1);
    a.arm(1, 1);
    // 2.5 rounds up, so this fires in the third frame. Times of 0 and below, as in slots 3 and 4,
    // never fire.
    a.arm(2, 2.5);
    a.arm(3, 0);
    a.arm(4, -1);

    EXPECT_EQ(nextFrame({"timer"}), Events{"a.timer0"});
    EXPECT_EQ(nextFrame({"timer"}), (Events{"a.timer5", "b.timer0"}));
    EXPECT_EQ(nextFrame({"timer"}), Events{"a.timer2"});
    EXPECT_EQ(nextFrame({"timer"}), Events{});
}

TEST_F(WorldTest, ADestroyedInstanceIsGoneBeforeItsDestroyEventAndGetsNoMoreEvents) {
    auto& a = create<Witness>({}, events, "a.");
    const Handle<Witness> b = create<Witness>({}, events, "b.");
    // By the time of the event the handle is already empty and only a is counted.
    b->on["destroy"] = [&] {
        EXPECT_FALSE(b);
        EXPECT_EQ(count<Witness>(), 1);
        create<Witness>({}, events, "c.");
    };
    // a steps first, so b gets no step in this frame. c, created during the step phase, isn't
    // stepped either but is drawn.
    a.on["step"] = [&] { b->destroy(); };

    EXPECT_EQ(nextFrame({"step", "destroy", "draw"}), (Events{"a.step", "b.destroy", "a.draw0", "c.draw0"}));
}

TEST_F(WorldTest, ARoomChangeKeepsOnlyThePersistentAndARestartNothing) {
    const Handle<Witness> passing = create<Witness>({}, events, "passing.");
    const Handle<Witness> lasting = create<Witness>({}, events, "lasting.");
    lasting->persistent = true;
    view(1).clipTo({0, 0, 50, 50});

    // Takes effect after the steps and before drawing, so both witnesses still step. The one left
    // behind goes without a destroy event, and the second view is off again in the new room, or
    // there would be a draw1.
    goToRoom(1);
    EXPECT_EQ(nextFrame({"step", "destroy", "draw"}), (Events{"passing.step", "lasting.step", "lasting.draw0"}));
    EXPECT_EQ(game.room(), "second");
    EXPECT_FALSE(passing);

    restartGame();
    game.step();
    EXPECT_EQ(game.room(), "first");
    EXPECT_FALSE(lasting);
}

TEST_F(WorldTest, AClickWithinOneFrameIsDeliveredOverTwoWhereItHappened) {
    create<Witness>({}, events);
    // Input that would cancel out within a frame is spread out: press, then release, then the
    // second press, then the move. Each is handled where it happened, so the second press still
    // hits the sprite at (20, 20) although the finger has already gone to (500, 500).
    input().fingerDown({10, 10});
    input().fingerUp({10, 10});
    input().fingerDown({20, 20});
    input().fingerMoved({500, 500});
    input().keyDown(Key::Back);
    input().keyUp(Key::Back);

    EXPECT_EQ(nextFrame({"key", "press", "release", "leave"}), (Events{"key", "press"}));
    EXPECT_EQ(nextFrame({"key", "press", "release", "leave"}), (Events{"keyUp", "release"}));
    EXPECT_EQ(nextFrame({"key", "press", "release", "leave"}), Events{"press"});
    EXPECT_EQ(nextFrame({"key", "press", "release", "leave"}), Events{"leave"});
}

TEST_F(WorldTest, ATouchAreaIsAKeyForAnyFingerUntilTheRoomEnds) {
    input().addTouchKey({0, 0, 100, 100}, Key::Left);
    // One finger rests outside the area while a second one works the key.
    game.press({500, 500});
    EXPECT_FALSE(input().keyHeld(Key::Left));
    game.press({50, 50}, 1);
    EXPECT_TRUE(input().keyPressed(Key::Left));
    game.move({150, 50}, 1);
    EXPECT_TRUE(input().keyReleased(Key::Left));

    goToRoom(1);
    game.step();
    // The finger is back where the area was, but the area went with its room.
    game.move({50, 50}, 1);
    EXPECT_FALSE(input().keyHeld(Key::Left));
}

TEST_F(WorldTest, ASoundPlaysForItsLengthOnTheGamesClock) {
    game.writeData("sounds\\index.ini", "[beep]\nfile=beep.wav\nseconds=0.5\n");
    // Starts the game again so that it reads the new sound index.
    game.close();
    game.step(0);

    audio().play("beep");
    // 0.5 seconds are 30 frames: 20 before the pause and 9 after it leave one to go. The 100
    // paused frames don't count.
    game.step(20);
    audio().pauseAll();
    game.step(100);
    audio().resumeAll();
    game.step(9);
    EXPECT_TRUE(audio().isPlaying("beep"));
    game.step();
    EXPECT_FALSE(audio().isPlaying("beep"));

    audio().play("boop");
    EXPECT_EQ(game.missing(), Events{"boop"});
}
