/*
 * Plays the game at random and checks after each action that its state still makes sense. The main
 * loop draws a weighted action, notes it, carries it out through the harness and checks the
 * result; at intervals, and at the end, it must also find its way home. The first failure is
 * written into the report and stops the loop. Every random choice comes from one seeded generator,
 * so adding, dropping or reordering a draw changes what a given seed plays. Notes are made before
 * the action, so that a crash can be traced to it.
 */
#include "monkey/monkey.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/room_fades.h"
#include "core/rooms.h"
#include "core/user_data.h"
#include "harness/shortcuts.h"
#include "ui/button.h"
#include "ui/button_ui.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <random>

namespace monkey {

namespace {

using engine::Instance;
using engine::Key;
using engine::Rect;
using engine::UnixTime;
using engine::Vec2;

// The report shows at most this many actions, the oldest being dropped first.
constexpr std::size_t RecentActions = 30;
constexpr std::size_t RecentLogLines = 30;
// Beyond this many, the harness's own log is dropped, by which time its last lines have been
// copied.
constexpr std::size_t LogLinesKept = 2000;
/// Between two trips home, in frames.
constexpr int LeastBetweenTrips = 1500;
constexpr int MostBetweenTrips = 6000;
/// Back keys and taps on ways out, each after a pause, that must be enough to get home from anywhere.
constexpr int WaysOutAllowed = 40;
// In seconds. It gives room animations time to end, as isHome is false while one exists.
constexpr double PauseBeforeWayOut = 0.75;

// A plain global array, so that a signal handler can read it without touching the heap or the
// Monkey. The first text serves for a crash before any note.
char actionNote[512] = "before the first action";

// These names go into the repeat command, so they must stay the ones the command line accepts.
const char* nameOf(Start start) {
    return start == Start::Baby ? "baby" : "adult";
}

const char* nameOf(engine::DeviceKind device) {
    switch (device) {
    case engine::DeviceKind::Android: return "android";
    case engine::DeviceKind::IOS: return "ios";
    default: return "desktop";
    }
}

/// A typical display of each kind, so that tall phones are played too.
Vec2 displayOf(engine::DeviceKind device) {
    switch (device) {
    case engine::DeviceKind::Android: return {1080, 2340};
    case engine::DeviceKind::IOS: return {1170, 2532};
    default: return {432, 768};
    }
}

// Class BtnDebug with identity 0 gives "BtnDebug.0"; without an identity it is the class name
// alone.
std::string nameOf(const Instance& instance) {
    const std::string identity = instance.identity();
    return identity.empty() ? instance.className() : instance.className() + "." + identity;
}

std::string describe(Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

// Rectangles that lie apart give an inverted result: one ending at 100 and one starting at 150
// give left 150 and right 100. Callers must check the size or know that the two meet.
Rect overlap(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool isOnScreen(const Instance& instance) {
    if (!instance.isAlive() || !instance.visible || !instance.sprite())
        return false;
    // Asking for more than one unit each way also turns down the inverted rectangles of things
    // outside the view.
    const Rect seen = overlap(instance.bounds(), engine::view(0).area);
    return seen.width() > 1 && seen.height() > 1;
}

/// Whether a player would take it for something to press now. The debug buttons show only in debug mode, and the
/// spot that switches it is not to be seen.
bool isPressable(const tobrik::ButtonSingleImage& button) {
    if (button.className() == "BtnDebug" && (!tobrik::isDebugMode || button.identity() == "0"))
        return false;
    // While a grid is visible, only buttons marked as part of one count.
    return isOnScreen(button) && !button.isBlocked && (!tobrik::gameData->isGridVisible || button.isGridComponent);
}

/// The buttons that close a panel or leave a screen.
bool isWayOut(const Instance& instance) {
    // Identity matters for SkipConfirmBtn, where only "0" leads out. A ButtonUI is judged by its
    // role alone and never reaches the names at the end.
    const std::string name = instance.className();
    if (name == "SkipConfirmBtn")
        return instance.identity() == "0";
    if (const auto* button = dynamic_cast<const tobrik::ButtonUI*>(&instance))
        return button->role == tobrik::ButtonUI::Role::Return;
    return name == "BtnGridClose" || name == "BtnCharacterBack" || name == "BtnWardrobeBack" ||
           name == "BtnRateUsCancel";
}

// Being in the right room isn't enough: an open panel, a visible grid, the help overlay or a
// running room animation each mean not home yet.
bool isHome() {
    using namespace tobrik;
    return engine::currentRoom() == rm_Game && !OpenPanel() && !gameData->isGridVisible && !IsHelpOverlayOpen() &&
           !exists<RoomEnterAnim>() && !exists<RoomLeaveAnim>();
}

// Holds one run: the generator, the game and the growing report. Make a new one for each run,
// since play moves the report out.
class Monkey {
public:
    // The game gets the same seed as the generator, so one number fixes both. Drawn texts aren't
    // recorded because nothing here asks for them.
    explicit Monkey(const Settings& settings)
        : settings(settings), random(settings.seed), game({.seed = settings.seed,
                                                           .device = settings.device,
                                                           .displaySize = displayOf(settings.device),
                                                           .recordTexts = false}) {}

    Report play() {
        note("starting");
        if (settings.start == Start::Adult) {
            // The braces fix the order of the two draws, level before money. The profile leaves
            // the game closed, so step(0) starts it again before the loop looks at it.
            writeProfile(game, {tobrik::AgeStage::Adult, number(10, 30), number(0, 3000)});
            game.step(0);
        } else {
            game.step();
        }
        std::int64_t nextTrip = number(LeastBetweenTrips, MostBetweenTrips);
        // The limit is tested only between actions, so the last action may run past it, by up to
        // 3600 frames for a long wait.
        while (report.passed() && game.framesRun() < settings.frames) {
            act();
            if (report.passed() && game.framesRun() >= nextTrip) {
                goHome();
                // Counted from the end of the trip, so that the frames spent getting home don't
                // shorten the next stretch.
                nextTrip = game.framesRun() + number(LeastBetweenTrips, MostBetweenTrips);
            }
        }
        // The last trip shows that the state the run ended in can be left too.
        if (report.passed())
            goHome();
        report.frames = game.framesRun();
        report.lastActions.assign(recentActions.begin(), recentActions.end());
        report.lastLog.assign(recentLog.begin(), recentLog.end());
        return std::move(report);
    }

private:
    enum class Action { TapControl, TapThing, TapAnywhere, Hold, Drag, Swipe, Key, Wait, Tilt, Away, Clock, Restart };

    void act() {
        // The weights favour the controls, so that the run gets deep into the game.
        static constexpr std::pair<Action, double> Weights[] = {
            {Action::TapControl, 30}, {Action::TapThing, 8}, {Action::TapAnywhere, 8}, {Action::Hold, 5},
            {Action::Drag, 8},        {Action::Swipe, 6},    {Action::Key, 10},        {Action::Wait, 12},
            {Action::Tilt, 3},        {Action::Away, 1.5},   {Action::Clock, 1},       {Action::Restart, 0.5}};
        // Built once, in the order of Weights, so that a drawn index leads back to its action. The
        // weights add up to 93: a control is tapped about 32 times in 100, and a restart comes
        // about once in 186 actions.
        static const auto choose = [] {
            std::vector<double> weights;
            for (const auto& [action, weight] : Weights)
                weights.push_back(weight);
            return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
        }();
        // Drawing needs a distribution that isn't const, so each draw uses a fresh copy, which
        // also carries nothing over from the last one.
        const std::size_t chosen = std::discrete_distribution<std::size_t>(choose)(random);
        ++report.actions;
        switch (Weights[chosen].first) {
        case Action::TapControl: tapControl(); break;
        case Action::TapThing: tapThing(); break;
        case Action::TapAnywhere: tap(anywhere(), "anywhere"); break;
        case Action::Hold: hold(); break;
        case Action::Drag: drag(); break;
        case Action::Swipe: swipe(); break;
        case Action::Key: pressKey(); break;
        case Action::Wait: wait(); break;
        case Action::Tilt: tilt(); break;
        case Action::Away: goAway(); break;
        case Action::Clock: jumpClock(); break;
        case Action::Restart: restart(); break;
        }
        // One check serves every action, so an action only has to leave the game started.
        check();
    }

    // The actions.

    void tapControl() {
        // The point and the name are taken from the instance before any frame runs, because the
        // tap may destroy it. The other actions keep to the same order.
        if (const auto* button = pick(controls()))
            tap(pointIn(*button), nameOf(*button));
        else
            tap(anywhere(), "anywhere, for want of a control");
    }

    // Anything that shows can be chosen here, including blocked buttons and ones behind a panel,
    // which controls leaves out.
    void tapThing() {
        if (const auto* thing = pick(things()))
            tap(pointIn(*thing), nameOf(*thing));
        else
            tap(anywhere(), "anywhere, for want of a thing");
    }

    void tap(Vec2 point, const std::string& what) {
        // Half the time it waits a moment to see what the tap did, as a player does.
        const int pause = chance(0.5) ? number(10, 60) : 0;
        // Noted before the tap, so that a crash during it names this action and not the one
        // before.
        note(fmt::format("tap {} at {}, then {} frames", what, describe(point), pause));
        game.tap(point);
        game.step(pause);
    }

    void hold() {
        // Only one list is tried: if the chosen one is empty, the press goes anywhere instead of
        // to the other list.
        const auto* target = chance(0.7) ? pick(controls()) : pick(things());
        const Vec2 point = target ? pointIn(*target) : anywhere();
        const int frames = number(10, 150);
        note(
            fmt::format("hold {} at {} for {} frames", target ? nameOf(*target) : "anywhere", describe(point), frames));
        game.press(point);
        // Press and release each run a frame as well, so a hold of 10 takes 12 frames in all.
        game.step(frames);
        game.release();
    }

    /// Mostly something from a list onto the hero, as food is given.
    void drag() {
        // Only items that show are found, so without an open list the drag starts from a control
        // or some other thing.
        const Instance* from = pick(itemsOfClass("InvGridItem"));
        if (!from)
            from = chance(0.5) ? pick(controls()) : pick(things());
        const Vec2 start = from ? pointIn(*from) : anywhere();
        const auto heroes = itemsOfClass("Player");
        // The chance is drawn only when a hero is on screen, so his presence also shifts the
        // random numbers that follow.
        const Vec2 end = !heroes.empty() && chance(0.7) ? pointIn(*heroes.front()) : anywhere();
        const int frames = number(4, 40);
        note(fmt::format("drag {} from {} to {} in {} frames", from ? nameOf(*from) : "nothing", describe(start),
                         describe(end), frames));
        slide(start, end, frames, number(0, 30));
    }

    /// Across the screen or along a list.
    void swipe() {
        const Rect area = engine::view(0).area;
        Vec2 start = anywhere();
        Vec2 end = anywhere();
        // Out of ten swipes, about four are level, three upright and three free, as the second
        // chance applies to the remaining six.
        if (chance(0.4))
            end.y = start.y;
        else if (chance(0.5))
            end.x = start.x;
        end = {std::clamp(end.x, area.left, area.right), std::clamp(end.y, area.top, area.bottom)};
        const int frames = number(2, 20);
        note(fmt::format("swipe from {} to {} in {} frames", describe(start), describe(end), frames));
        slide(start, end, frames, 0);
    }

    // The finger rests for holdFirst frames before it moves, and for up to ten more before it
    // lifts, so both slow drags and quick flicks occur.
    void slide(Vec2 start, Vec2 end, int frames, int holdFirst) {
        game.press(start);
        game.step(holdFirst);
        // Counts from 1 to the full number so that the last move lands on the end: from 100 to 200
        // in 4 frames gives 125, 150, 175 and 200.
        for (int frame = 1; frame <= frames; ++frame)
            game.move(start + (end - start) * frame / frames);
        game.step(number(0, 10));
        game.release();
    }

    void pressKey() {
        // The back key most, since it is what players press when lost. Z and X lean the phone, as on the desktop.
        static constexpr std::pair<Key, const char*> Keys[] = {
            {Key::Back, "back"},   {Key::Back, "back"},   {Key::Back, "back"}, {Key::Left, "left"},
            {Key::Right, "right"}, {Key::Up, "up"},       {Key::Down, "down"}, {Key::Space, "space"},
            {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Z, "Z"},       {Key::X, "X"},
            {Key::A, "A"},         {Key::S, "S"}};
        // Each entry is equally likely, so repeating a key makes it more frequent: back has 3
        // chances in 14.
        const auto& [key, name] = Keys[number(0, std::size(Keys) - 1)];
        const int frames = number(1, 40);
        note(fmt::format("key {} for {} frames", name, frames));
        // The lean is set before the key goes down and taken back after it comes up, so that it
        // doesn't last into the next action.
        const double lean = key == Key::Z ? 0.6 : key == Key::X ? -0.6 : 0;
        if (lean != 0)
            game.tilt(lean);
        game.keyDown(key);
        // Pressing the key has already run one frame, hence one less here; a count of 1 steps
        // none.
        game.step(frames - 1);
        game.keyUp(key);
        if (lean != 0)
            game.tilt(0);
    }

    void wait() {
        // One wait in ten is long, 10 to 60 seconds at the default 60 frames a second; the others
        // last at most 4 seconds.
        const int frames = chance(0.1) ? number(600, 3600) : number(1, 240);
        note(fmt::format("wait {} frames", frames));
        game.step(frames);
    }

    void tilt() {
        // Three in ten readings are exactly level, which an even draw would hardly ever give.
        // Unlike pressKey, this doesn't set the reading back afterwards.
        const double reading = chance(0.3) ? 0 : std::uniform_real_distribution<double>(-1, 1)(random);
        const int frames = number(1, 120);
        note(fmt::format("tilt {:.2f} for {} frames", reading, frames));
        game.tilt(reading);
        game.step(frames);
    }

    void goAway() {
        // Mostly a short while, since long absences leave the hero too hungry and tired to play.
        const UnixTime seconds = span(1, chance(0.1) ? 2 * 24 * 3600 : 3600, 0.15);
        // The span is negative at times, in which case the app returns earlier than it left.
        note(fmt::format("away for {} s", seconds));
        game.away(seconds);
    }

    void jumpClock() {
        // The jump is at least a minute either way, and backwards about a third of the time. One
        // jump in five may reach up to three weeks.
        const UnixTime seconds = span(60, chance(0.2) ? 3 * 7 * 24 * 3600 : 6 * 3600, 0.35);
        note(fmt::format("clock jumps {} s", seconds));
        game.jumpClock(seconds);
        // Runs a frame under the new time, so that the check sees how the game took it.
        game.step();
    }

    void restart() {
        const UnixTime seconds = chance(0.3) ? 0 : span(1, 24 * 3600, 0.1);
        const bool warned = chance(0.7);
        note(fmt::format("{} and start {} s later", warned ? "close" : "kill", seconds));
        warned ? game.close(seconds) : game.kill(seconds);
        // Both ways of ending leave the game closed. This frame starts it again, which the check
        // needs, as it reads the profile.
        game.step();
    }

    /// From wherever it is, by back keys and the buttons that close or leave.
    void goHome() {
        // Looks 41 times but takes at most 40 ways out: the last round only sees whether the
        // fortieth got home.
        for (int tries = 0; tries <= WaysOutAllowed && report.passed(); ++tries) {
            game.wait(PauseBeforeWayOut);
            if (isHome()) {
                ++report.tripsHome;
                return;
            }
            if (tries == WaysOutAllowed)
                break;
            // Searched for anew after each pause, since the last way out may have changed what is
            // on screen.
            if (const Instance* exit = wayOut()) {
                note(fmt::format("on the way home, tap {}", nameOf(*exit)));
                game.tap(exit->bounds().centre());
            } else {
                note("on the way home, key back");
                game.tapKey(Key::Back);
            }
            check();
        }
        // A failure found by check on the way is kept and not replaced by this one.
        if (report.passed())
            fail(fmt::format("trapped in {}{} after {} ways out", game.room(), panelName(), WaysOutAllowed));
    }

    // What is on screen.

    std::vector<const Instance*> controls() const {
        // The pointers are meant for use before the next frame, which may destroy what they point
        // to.
        std::vector<const Instance*> found;
        for (const auto& button : engine::all<tobrik::ButtonSingleImage>())
            if (isPressable(button))
                found.push_back(&button);
        return found;
    }

    std::vector<const Instance*> things() const {
        std::vector<const Instance*> found;
        for (const Instance& instance : engine::all<Instance>())
            if (isOnScreen(instance))
                found.push_back(&instance);
        return found;
    }

    std::vector<const Instance*> itemsOfClass(std::string_view name) const {
        // Built on things, so an instance of the class that is hidden or outside the view isn't
        // found.
        std::vector<const Instance*> found;
        for (const Instance* instance : things())
            if (instance->className() == name)
                found.push_back(instance);
        return found;
    }

    const Instance* wayOut() const {
        // Takes the first match among the pressable buttons, so a close button that is blocked
        // isn't tried and goHome falls back to the back key.
        for (const Instance* instance : controls())
            if (isWayOut(*instance))
                return instance;
        return nullptr;
    }

    std::string panelName() const {
        const tobrik::GridController* panel = tobrik::OpenPanel();
        return panel ? " with " + nameOf(*panel) + " open" : "";
    }

    static std::string profileLine() {
        // Blank without a profile, so that tracing can't crash on a loss that check is there to
        // report.
        if (!tobrik::userData)
            return "";
        const tobrik::UserData& user = *tobrik::userData;
        return fmt::format(" [level {}, coins {}, needs {:.0f}]", user.level, user.money,
                           fmt::join(user.needs.elements, "|"));
    }

    // The checks.

    void check() {
        // First, so that the report has the latest log lines even if a check below fails and
        // returns early.
        keepLog();
        if (!tobrik::userData || !tobrik::gameData)
            return fail("the profile is gone");
        // The place is recorded before the values are judged, so a failing room or panel is listed
        // too.
        report.rooms.insert(game.room());
        if (const tobrik::GridController* panel = tobrik::OpenPanel())
            report.panels.insert(panel->name.empty() ? panel->className() : panel->name);

        const tobrik::UserData& user = *tobrik::userData;
        if (user.money < 0)
            return fail(fmt::format("coins are {}", user.money));
        if (user.level < 1 || user.level > tobrik::gameData->lvlCap)
            return fail(fmt::format("level {} is outside 1 to {}", user.level, tobrik::gameData->lvlCap));
        if (user.experience < 0)
            return fail(fmt::format("experience is {}", user.experience));
        // The finite tests are needed because every comparison with NaN is false, so it would pass
        // the range tests. The small allowance is for rounding: of a maximum of 100, a value 5e-10
        // above passes and 100.1 fails.
        for (std::size_t need = 0; need < user.needs.elements.size(); ++need) {
            const double value = user.needs.elements[need];
            const double most = user.needsMax.elements[need];
            constexpr double Rounding = 1e-9;
            if (!std::isfinite(most) || most <= 0 || !std::isfinite(value) || value < 0 || value > most + Rounding)
                return fail(fmt::format("need {} is {} of {}", need, value, most));
        }
        // The list covers everything since the start, so one missing item fails the run at the
        // first check after it was asked for.
        if (const auto missing = game.missing(); !missing.empty())
            return fail(fmt::format("missing: {}", fmt::join(missing, ", ")));
    }

    // Only fills in the report; it doesn't throw. Callers must return or stop looping themselves,
    // or a later failure would overwrite this one.
    void fail(const std::string& what) {
        report.failure = fmt::format("seed {}, action {} (frame {}) in {}{}: {}", settings.seed, report.actions,
                                     game.framesRun(), game.room(), panelName(), what);
    }

    void keepLog() {
        const auto& lines = game.logLines();
        // Copies just the lines that came since the last call. They must be copied before the log
        // is dropped, after which reading starts from 0 again.
        for (; logSeen < lines.size(); ++logSeen) {
            recentLog.push_back(lines[logSeen]);
            if (recentLog.size() > RecentLogLines)
                recentLog.pop_front();
        }
        if (lines.size() > LogLinesKept) {
            game.forgetLog();
            logSeen = 0;
        }
    }

    void note(const std::string& action) {
        // The room is asked for only once a frame has run, since the first note is made before the
        // game has started.
        const std::string where = game.framesRun() > 0 ? game.room() + panelName() : "";
        // Text beyond the buffer is cut off, always leaving a closing zero, so long names can't
        // overrun it. The list of recent actions gets the same cut text.
        std::snprintf(actionNote, sizeof actionNote, "seed %llu, action %d (frame %lld) in %s: %s",
                      static_cast<unsigned long long>(settings.seed), report.actions,
                      static_cast<long long>(game.framesRun()), where.c_str(), action.c_str());
        recentActions.push_back(actionNote);
        if (recentActions.size() > RecentActions)
            recentActions.pop_front();
        if (settings.trace)
            std::fprintf(stderr, "monkey: %s%s\n", actionNote, game.framesRun() > 0 ? profileLine().c_str() : "");
    }

    // Chance.

    int number(std::int64_t least, std::int64_t most) {
        // Both ends are included. The wide parameters take container sizes, but the result is an
        // int, so the bounds must fit one.
        return static_cast<int>(std::uniform_int_distribution<std::int64_t>(least, most)(random));
    }

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    /// A span whose order of magnitude is even, between those bounds, and at times negative.
    UnixTime span(double least, double most, double backwards) {
        // Draws evenly between the logarithms, so short spans are as well covered as long ones:
        // from 1 to 3600, half the draws fall below 60. The lower bound must be above zero.
        const double exponent = std::uniform_real_distribution<double>(std::log(least), std::log(most))(random);
        const auto seconds = static_cast<UnixTime>(std::exp(exponent));
        return chance(backwards) ? -seconds : seconds;
    }

    Vec2 anywhere() {
        const Rect area = engine::view(0).area;
        // The braces fix the order of the draws, x before y, which keeps a seed repeatable.
        return {std::uniform_real_distribution<double>(area.left, area.right)(random),
                std::uniform_real_distribution<double>(area.top, area.bottom)(random)};
    }

    /// Within the middle of what shows of it.
    Vec2 pointIn(const Instance& instance) {
        const Rect seen = overlap(instance.bounds(), engine::view(0).area);
        const auto along = [this](double from, double to) {
            // Leaves out a fifth at each side: a stretch from 100 to 200 gives points from 120 to
            // 180. The instance must be on screen, or the range would be inverted.
            const double margin = (to - from) * 0.2;
            return std::uniform_real_distribution<double>(from + margin, to - margin)(random);
        };
        return {along(seen.left, seen.right), along(seen.top, seen.bottom)};
    }

    const Instance* pick(const std::vector<const Instance*>& candidates) {
        // The empty case comes first because the size minus one would wrap around. It also uses up
        // no random number.
        return candidates.empty() ? nullptr : candidates[number(0, candidates.size() - 1)];
    }

    Settings settings;
    std::mt19937_64 random;
    harness::Harness game;
    Report report;
    std::deque<std::string> recentActions;
    std::deque<std::string> recentLog;
    // The index in the harness's log of the first line not yet copied to recentLog.
    std::size_t logSeen = 0;
};

} // namespace

Report run(const Settings& settings) {
    // The report is moved out before the temporary Monkey goes, and its harness closes the game
    // then.
    return Monkey(settings).play();
}

std::string repeatCommand(const Settings& settings) {
    // Gives everything a run depends on in Settings that the command line can set, and adds the
    // trace, so that the repeated run prints each action as it comes.
    return fmt::format("tobrik-monkey --seed {} --frames {} --start {} --device {} --trace", settings.seed,
                       settings.frames, nameOf(settings.start), nameOf(settings.device));
}

const char* currentAction() {
    // Points at the live buffer, not a copy, so the text changes with the next note. It does no
    // other work, which lets a signal handler call it.
    return actionNote;
}

} // namespace monkey
