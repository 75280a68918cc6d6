/*
 * Runs one line of text as a command upon the game, in two stages. The line is split into words,
 * and parse checks them and gives back a closure that holds its own copies of the arguments.
 * runCommand calls that closure only after the words have run out. A refusal by the game itself,
 * such as an unknown tag, can thus come only from within the closure.
 */
#include "playtest/commands.h"

#include "harness/shortcuts.h"
#include "playtest/words.h"

#include <iterator>
#include <sstream>

namespace playtest {

namespace {

using engine::Key;
using harness::Harness;

const std::map<std::string, Key> Keys = {{"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right},
                                         {"up", Key::Up},     {"down", Key::Down}, {"space", Key::Space},
                                         {"a", Key::A},       {"s", Key::S}};

/// Reads a command's arguments and gives what it does, so that nothing is done before the whole line is found sound.
std::function<void()> parse(Harness& game, Words& words) {
    // An empty line has no first word, so it throws here.
    const std::string& name = words.word();
    // Zero frames are allowed and a fraction is dropped, so "step 2.9" asks for 2. The upper limit
    // keeps the cast within int.
    if (name == "step")
        return [&game, frames = static_cast<int>(words.number(0, 1e9))] { game.step(frames); };
    if (name == "press")
        return [&game, point = words.point()] { game.press(point); };
    if (name == "move")
        return [&game, point = words.point()] { game.move(point); };
    if (name == "release")
        return [&game] { game.release(); };
    if (name == "tap")
        return [&game, point = words.point()] { game.tap(point); };
    if (name == "key") {
        const Key key = words.oneOf(Keys);
        const bool isDown = words.oneOf<bool>({{"down", true}, {"up", false}});
        return [&game, key, isDown] { isDown ? game.keyDown(key) : game.keyUp(key); };
    }
    if (name == "tilt")
        return [&game, reading = words.number(-100, 100)] { game.tilt(reading); };
    if (name == "away")
        return [&game, seconds = static_cast<engine::UnixTime>(words.number())] { game.away(seconds); };
    if (name == "launch")
        return [&game, tag = words.word()] {
            // Whether the tag exists is known only by trying it.
            if (!launch(game, tag))
                throw std::invalid_argument("no game '" + tag + "'");
        };
    if (name == "open")
        return [&game, layout = words.word()] {
            if (!openLayout(game, layout))
                throw std::invalid_argument("no panel '" + layout + "'");
        };
    if (name == "shot")
        return [&game, file = words.word()] {
            if (!game.shot(file))
                throw std::invalid_argument("can't write '" + file + "'");
        };
    throw std::invalid_argument("unknown command '" + name + "'");
}

} // namespace

void runCommand(Harness& game, const std::string& line) {
    std::istringstream stream(line);
    // Splitting is at white space alone, with no quoting, so a file name with a space in it counts
    // as two words.
    Words words({std::istream_iterator<std::string>(stream), {}});
    const auto action = parse(game, words);
    // This has to stand before the call: "tap 10 20 30" throws over the 30, and no tap is made.
    words.end();
    action();
}

} // namespace playtest
