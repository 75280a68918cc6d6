// Plays the game by script: one command a line in, one line of JSON out. See docs/playtest.md.

#include "core/strings.h"
#include "harness/shortcuts.h"
#include "playtest/answer.h"
#include "playtest/commands.h"
#include "playtest/words.h"

#include <iostream>

namespace {

using engine::DeviceKind;
using playtest::Words;

constexpr std::string_view Usage =
    "usage: tobrik-playtest [--save DIR] [--data DIR] [--clock UNIX_SECONDS] [--seed N]\n"
    "                       [--device desktop|android|ios] [--size WxH] [--profile kid|adult[:LEVEL[:COINS]]]\n";

engine::Vec2 parseSize(const std::string& text) {
    // "800x600" gives 800 and 600. The test for npos matters because npos + 1 wraps round to 0,
    // and "800" alone would then serve as its own second side.
    const std::size_t cross = text.find('x');
    Words sides({text.substr(0, cross), cross == text.npos ? "" : text.substr(cross + 1)});
    return {sides.number(16, 8192), sides.number(16, 8192)};
}

harness::Profile parseProfile(const std::string& text) {
    using tobrik::AgeStage;
    // "adult:12:500" sets level 12 and 500 coins, while "adult" leaves both at the defaults of
    // Profile. Coins can't be given without a level, as the parts are read in order.
    Words parts(tobrik::string_split(text, ':'));
    harness::Profile profile = {parts.oneOf<AgeStage>({{"kid", AgeStage::Kid}, {"adult", AgeStage::Adult}})};
    for (int* number : {&profile.level, &profile.money})
        if (!parts.atEnd())
            *number = static_cast<int>(parts.number(0, 1e9));
    // Refuses a fourth part.
    parts.end();
    return profile;
}

struct Arguments {
    harness::Options options = {.screenshots = true, .echoLog = true};
    // Empty unless --profile is given, and then main writes no profile.
    std::optional<harness::Profile> profile;
};

// Options may come in any order, and one given twice keeps its last value. The limit of 1e19 on
// the seed lies below 2^64, about 1.8e19, so the cast to 64 bits holds it.
Arguments parseArguments(Words words) {
    Arguments arguments;
    harness::Options& options = arguments.options;
    while (!words.atEnd()) {
        const std::string& name = words.word();
        if (name == "--save")
            options.saveFolder = words.word();
        else if (name == "--data")
            options.dataFolder = words.word();
        else if (name == "--clock")
            options.clock = static_cast<engine::UnixTime>(words.number());
        else if (name == "--seed")
            options.seed = static_cast<std::uint64_t>(words.number(0, 1e19));
        else if (name == "--device")
            options.device = words.oneOf<DeviceKind>(
                {{"desktop", DeviceKind::Desktop}, {"android", DeviceKind::Android}, {"ios", DeviceKind::IOS}});
        else if (name == "--size")
            options.displaySize = parseSize(words.word());
        else if (name == "--profile")
            arguments.profile = parseProfile(words.word());
        else
            throw std::invalid_argument("unknown option '" + name + "'");
    }
    return arguments;
}

void serve(harness::Harness& game) {
    game.step(0);
    for (std::string line; std::getline(std::cin, line);) {
        // The catch sits inside the loop, so a bad command costs one error line and the next is
        // still read. Exceptions of other types leave the loop and end the program through main.
        try {
            playtest::runCommand(game, line);
            // endl flushes, so a program at the other end of a pipe gets its answer before it must
            // send the next command.
            std::cout << playtest::describe(game) << std::endl;
        } catch (const std::invalid_argument& error) {
            std::cout << playtest::describeError(error.what()) << std::endl;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = parseArguments(Words({argv + 1, argv + argc}));
        harness::Harness game(arguments.options);
        // The profile goes in before the first command is read, so every answer already reflects
        // it.
        if (arguments.profile)
            writeProfile(game, *arguments.profile);
        serve(game);
        // Reached when the input ends.
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler must precede the one for std::exception, the base class, which would
        // otherwise take these errors too and lose the usage text and the exit code 2.
        std::cerr << "tobrik-playtest: " << error.what() << '\n' << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tobrik-playtest: " << error.what() << '\n';
        return 1;
    }
}
