/*
 * Takes a new game to a subject's room and plays it there one frame at a time. A measurement calls
 * OptionsFor, PrepareFor, Enter and Settle in that order, then PlayFrame with frame numbers rising
 * from 0 and the answer that Settle gave. PrepareFor asks for the room change and leaves it to
 * Enter to see it happen, so that the frame of the change can be timed. Not arriving throws,
 * except in Enter, which gives nothing. The gestures keep no state between calls: the frame number
 * alone tells them which part they are at.
 */
#include "bench/subjects.h"

#include "bench/stopwatch.h"
#include "core/loading_room.h"
#include "core/room_fades.h"
#include "core/rooms.h"
#include "harness/shortcuts.h"
#include "minigames/games.h"
#include "ui/scroll_container.h"
#include "ui/ui.h"

namespace bench {

using namespace tobrik;
using Way = Subject::Way;

namespace {

/// The home room is measured with a shop's page open, which is longer than the screen.
constexpr std::string_view ScrolledPanel = "lo_grid_fridge";
constexpr std::string_view ScrolledPage = "page_food1";
constexpr int Level = 20;
constexpr int Money = 1000;
constexpr double SecondsToArrive = 30;
/// A scroll is a drag one way, a rest in which the list glides and settles, and a drag back.
constexpr int DragFrames = 20;
// Each half is 60 frames: 20 from press to release, then 39 in which the list moves by itself.
// DragFrames has to stay below that half, or the release is never reached.
constexpr int ScrollPeriod = 120;
constexpr double DragDistance = 250;
/// A tap every half second, alternately left and right of the middle, for the games that tell the sides apart.
constexpr int TapPeriod = 30;
constexpr int TapFrames = 3;

void bareRoom() {}

// The list belongs to the room and may go with it, so PlayFrame looks it up again each frame
// instead of keeping the pointer.
ScrollContainer* scrollingList() {
    for (ScrollContainer& list : all<ScrollContainer>())
        if (list.swipeGrid)
            return &list;
    return nullptr;
}

bool settled() {
    return !exists<RoomEnterAnim>() && !IsPanelFading();
}

void require(bool arrived, const std::string& what) {
    if (!arrived)
        throw std::runtime_error("the game never got to " + what);
}

/// Half of each period drags the list one way, from a little before its middle to a little after, and half drags it
/// back.
void scroll(harness::Harness& game, ScrollContainer& list, int frame) {
    const int half = ScrollPeriod / 2;
    const int into = frame % half;
    const Vec2 along = list.axis == Axis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    // For a vertical list, frame 0 gives (0, -250): the finger starts 125 below the centre and is
    // at the centre on frame 10. From frame 60 the sign turns and the same path is taken upside
    // down.
    const Vec2 way = along * (frame % ScrollPeriod < half ? -DragDistance : DragDistance);
    const Vec2 start = list.swipeGridArea.centre() - way / 2;
    // Whichever branch is taken runs exactly one frame, as press, move and release each step the
    // game themselves. A further step here would count two frames as one.
    if (into == 0)
        game.press(start);
    else if (into < DragFrames)
        game.move(start + way * into / DragFrames);
    else if (into == DragFrames)
        game.release();
    else
        game.step();
}

// Harness::tap would run six frames in one call, so the tap is spread over several calls here:
// down at phase 0, up at phase 3.
void tap(harness::Harness& game, int frame) {
    const int phase = frame % TapPeriod;
    // The division is of whole numbers: frames 0 to 29 tap at a third of the width, 30 to 59 at
    // two thirds.
    const double across = frame / TapPeriod % 2 == 0 ? 1.0 / 3 : 2.0 / 3;
    if (phase == 0)
        game.press({viewWidth() * across, viewHeight() / 2});
    else if (phase == TapFrames)
        game.release();
    else
        game.step();
}

} // namespace

std::vector<Subject> AllSubjects() {
    std::vector<Subject> subjects = {
        {"bare window", "rm_Bare", Way::Bare},
        {"home, baby", "rm_Game", Way::Start, AgeStage::Baby},
        {"home, kid", "rm_Game", Way::Start, AgeStage::Kid},
        {"home, adult", "rm_Game", Way::Start},
        {"character", "rm_Character", Way::Switch},
        {"wardrobe", "rm_Wardrobe", Way::Switch},
        {"rate-us", "rm_RateUs", Way::Switch},
        {"debug", "rm_Debug", Way::Switch},
    };
    for (const MiniGame& game : MiniGames())
        subjects.push_back({std::string(game.tag), game.room.name, Way::Game});
    return subjects;
}

const Subject* FindSubject(std::string_view name) {
    // Kept for the whole run, so that the pointers handed out stay valid.
    static const std::vector<Subject> subjects = AllSubjects();
    for (const Subject& subject : subjects)
        if (subject.name == name)
            return &subject;
    return nullptr;
}

harness::Options OptionsFor(const Subject& subject, engine::Renderer* renderer) {
    harness::Options options{.renderer = renderer};
    // Other subjects leave the list of rooms empty, which the harness takes to mean the game's
    // own.
    if (subject.way == Way::Bare)
        options.rooms = {{"rm_Bare", bareRoom, "spr_CharacterRoom"}};
    return options;
}

void PrepareFor(harness::Harness& game, const Subject& subject) {
    // The baby is played without a profile being written. The bare window has to be named too, as
    // its age is the default, adult.
    if (subject.way == Way::Bare || subject.age == AgeStage::Baby)
        return;
    harness::writeProfile(game, {subject.age, Level, Money});
    if (subject.way == Way::Start)
        return;
    require(game.runUntil([] { return currentRoom() == rm_Game && settled(); }, SecondsToArrive), "the home room");
    LeaveHomeFor(game, subject);
}

void LeaveHomeFor(harness::Harness& game, const Subject& subject) {
    if (subject.way == Way::Switch) {
        RoomSwitch(*engine::findRoom(subject.room));
        return;
    }
    // The condition is tried before the card has appeared, so its existence is tested before its
    // loaded flag is read.
    require(harness::launch(game, subject.name) &&
                game.runUntil([] { return exists<LoadingRoomController>() && first<LoadingRoomController>()->loaded; }),
            "the full loading card of " + subject.name);
    game.tapKey(Key::Space);
}

std::optional<double> Enter(harness::Harness& game, const Subject& subject) {
    // Starts the game without running a frame, which keeps the cost of starting out of the first
    // frame timed below.
    game.step(0);
    for (int left = int(SecondsToArrive * frameRate()); left > 0; --left) {
        const double took = MillisecondsOf([&] { game.step(); });
        if (game.room() == subject.room)
            return took;
    }
    return std::nullopt;
}

bool Settle(harness::Harness& game, const Subject& subject) {
    require(game.runUntil(settled, SecondsToArrive), "a settled " + subject.name);
    if (subject.way == Way::Start) {
        // The baby's welcome goes first.
        if (OpenPanel()) {
            ClosePanel(false);
            require(game.runUntil([] { return !OpenPanel(); }, SecondsToArrive), "a room without its panel");
        }
        SpawnGridPage(ScrolledPanel, ScrolledPage);
        // An open panel is asked for as well, since settled() alone can hold before the panel has
        // come up.
        require(game.runUntil([] { return OpenPanel() && settled(); }, SecondsToArrive), "a settled shop");
    }
    return scrollingList() != nullptr;
}

void PlayFrame(harness::Harness& game, const Subject& subject, int frame, bool scrolls) {
    if (subject.way == Way::Game)
        tap(game, frame);
    else if (ScrollContainer* list = scrolls ? scrollingList() : nullptr)
        scroll(game, *list, frame);
    else
        game.step();
}

} // namespace bench
