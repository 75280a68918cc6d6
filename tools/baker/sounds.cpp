#include "midi.h"
#include "scratch.h"
#include "steps.h"
#include "wave.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace baker {
namespace {

// Levels, in decibels from full scale. A tune is judged by its whole length, an effect by its loudest moment.
constexpr double tuneLevel = -22;
constexpr double effectLevel = -15;
constexpr double effectMomentSeconds = 0.1;
constexpr double ceiling = -1;

/// Stops a recipe whose `synth` has no length from filling the disk.
constexpr int longestEffectSeconds = 120;

/// The words after a comment line's first, for a line such as "% gain -6" that has that many of them.
std::optional<std::vector<std::string>> directive(const std::string& text, const std::string& name,
                                                  std::size_t values) {
    for (const std::string& line : splitLines(text)) {
        if (!line.starts_with('%') && !line.starts_with('#'))
            continue;
        const std::vector<std::string> words = splitWords(line.substr(1));
        if (words.size() == values + 1 && words[0] == name)
            return std::vector(words.begin() + 1, words.end());
    }
    return std::nullopt;
}

Wave playScore(const std::string& abc) {
    const Scratch scratch;
    writeFile(scratch / "score.abc", abc);
    // A warning is nearly always a bar of the wrong length, which puts the voices out of step.
    const std::string log = scratch.run({TOBRIK_ABC2MIDI, "score.abc", "-o", "score.mid"});
    if (log.find("Error") != std::string::npos || log.find("Warning") != std::string::npos ||
        !fs::exists(scratch / "score.mid"))
        fail("abc2midi says:\n{}", log);

    // The empty command file keeps the user's own FluidSynth settings out.
    scratch.run({TOBRIK_FLUIDSYNTH, "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
                 std::to_string(Wave::rate), "-T", "raw", "-O", "float", "-F", "score.raw", TOBRIK_SOUNDFONT,
                 "score.mid"});
    Wave wave(2, readFile(scratch / "score.raw"));
    const double barSeconds = midiSeconds(readFile(scratch / "score.mid"));
    if (barSeconds <= 0)
        fail("the score has no bars");
    if (directive(abc, "loop", 0))
        wave.foldInto(barSeconds);
    else
        wave.trimSilence();
    return wave;
}

Wave runSox(const Scratch& scratch, const std::vector<std::string>& input, const std::vector<std::string>& effects) {
    std::vector<std::string> command{TOBRIK_SOX, "-R", "-V1", "-r", std::to_string(Wave::rate)};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), {"-r", std::to_string(Wave::rate), "-c", "1", "out.f32"});
    command.insert(command.end(), effects.begin(), effects.end());
    command.insert(command.end(), {"trim", "0", std::to_string(longestEffectSeconds)});
    scratch.run(command);
    Wave wave(1, readFile(scratch / "out.f32"));
    if (wave.seconds() >= longestEffectSeconds - 1)
        fail("a layer never ends");
    return wave;
}

/// SoX turns a falling smooth sweep ("sawtooth 400/100") of any wave but a sine into a flat line. Its stepped sweep
/// ("400-100") follows the same curve and works.
void mendFallingSweeps(std::vector<std::string>& layer) {
    for (std::size_t i = 1; i < layer.size(); ++i) {
        double from = 0, to = 0;
        if (std::sscanf(layer[i].c_str(), "%lf/%lf", &from, &to) == 2 && to < from && !layer[i - 1].starts_with("sin"))
            std::ranges::replace(layer[i], '/', '-');
    }
}

Wave followRecipe(const std::string& recipe) {
    constexpr double mixHeadroom = -12;
    const Scratch scratch;
    Wave mixture(1);
    for (const std::string& line : splitLines(recipe)) {
        std::vector<std::string> words = splitWords(line);
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (words.empty())
            continue;
        if (words[0] == "synth") {
            mendFallingSweeps(words);
            mixture.mixIn(runSox(scratch, {"-n"}, words));
        } else if (words[0] == "mix" && mixture.peak() > 0) {
            mixture.amplify(fromDecibels(mixHeadroom) / mixture.peak());
            writeFile(scratch / "in.f32", mixture.raw());
            mixture = runSox(scratch, {"-c", "1", "in.f32"}, {words.begin() + 1, words.end()});
        } else {
            fail("expected a \"synth\" layer, or \"mix\" after one: {}", line);
        }
    }
    return mixture;
}

void level(Wave& wave, bool isTune, double offset) {
    if (wave.peak() < fromDecibels(-90))
        fail("the sound is silent");
    const double loudness = wave.loudness(isTune ? wave.seconds() : effectMomentSeconds);
    const double loudest = fromDecibels(ceiling) / wave.peak();
    const double even = std::min(fromDecibels(isTune ? tuneLevel : effectLevel) / loudness, loudest);
    wave.amplify(std::min(even * fromDecibels(offset), loudest));
}

void bakeSound(Bench& bench, const fs::path& file) {
    const std::string name = file.stem();
    const std::string text = bench.read(file);
    Wave wave = file.extension() == ".abc" ? playScore(text) : followRecipe(text);
    const auto gain = directive(text, "gain", 1);
    level(wave, isUnder(file, "audio/music"), gain ? parseNumbers(gain->front()).at(0) : 0);

    const std::string output = fmt::format("sounds/{}.wav", name);
    bench.write(output, wave.wav());
    bench.addToIndex("sounds/index.ini", fmt::format("[{}]\nfile={}\nseconds={:.4f}\n", name, output, wave.seconds()));
}

} // namespace

void addSoundJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    for (const fs::path& file : listFiles(sourceRoot, "audio"))
        if (file.extension() == ".abc" || file.extension() == ".sox")
            jobs.push_back({"sound " + file.stem().string(), file, [file](Bench& bench) { bakeSound(bench, file); }});
}

} // namespace baker
