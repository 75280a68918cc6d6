/*
 * Reads the gaps between dumbbells and the patterns of their kinds into maps keyed by second. The
 * constructor loads the file and parses the gaps at once, while tune() parses a track's section on
 * the first request and keeps the result. Both go through bySecond, which is handed the parser for
 * its values.
 */
#include "minigames/rhythm/rhythms.h"

#include "core/log.h"
#include "core/strings.h"

namespace tobrik {

namespace {

constexpr const char* RhythmsFile = "model\\games\\rhythms.ini";

std::optional<double> parseGap(std::string_view text) {
    const auto gap = engine::parseNumber(text);
    // An empty optional compares less than any number, so text that is no number fails here just
    // as a negative gap does. A gap of 0 passes.
    return gap >= 0.0 ? gap : std::nullopt;
}

std::optional<DumbBellPattern> parsePattern(std::string_view text) {
    constexpr std::string_view Letters = "LRB"; // In the order of the kinds.
    DumbBellPattern pattern;
    // The length test guards the indexing below. Letters after the third must be valid too but are
    // not used: "LRBL" gives Left, Right, Both, while "LRX" is refused.
    if (text.size() < pattern.size() || text.find_first_not_of(Letters) != text.npos)
        return std::nullopt;
    for (std::size_t place = 0; place < pattern.size(); ++place)
        pattern[place] = static_cast<DumbBellKind>(Letters.find(text[place]));
    return pattern;
}

/// Reads entries of the form "second|value", up to the first empty one. Of two for one second, the first counts.
template <typename Value>
std::map<double, Value> bySecond(const std::vector<std::string>& entries,
                                 std::optional<Value> (*parse)(std::string_view)) {
    std::map<double, Value> values;
    for (const std::string& entry : entries) {
        if (entry.empty())
            break;
        const std::vector<std::string> parts = string_split(entry);
        const auto second = engine::parseNumber(parts[0]);
        const auto value = parts.size() > 1 ? parse(parts[1]) : std::nullopt;
        if (second && value)
            values.emplace(*second, *value);
        else
            LogDebug("Rhythms: Bad entry '{}' in '{}'", entry, RhythmsFile);
    }
    return values;
}

} // namespace

Rhythms::Rhythms() {
    if (auto loaded = IniFile::load(dataPath(RhythmsFile)))
        file = std::move(*loaded);
    else
        LogDebug("Rhythms: File '{}' is missing", RhythmsFile);
    gaps = bySecond(file.numbered("dumbells_spaces", "space_"), parseGap);
}

std::optional<double> Rhythms::gapAt(int second) const {
    // Only an exact match counts: a gap entered for second 10 is found at 10 and not at 11, so the
    // caller has to keep the last one.
    const auto gap = gaps.find(second);
    return gap != gaps.end() ? std::optional(gap->second) : std::nullopt;
}

const RhythmTune& Rhythms::tune(int track) {
    if (!tunes.contains(track)) {
        const std::string section = "music_" + std::to_string(track);
        tunes[track] = {bySecond(file.numbered(section, "tune_"), parsePattern), file.number(section, "bpm")};
    }
    // A std::map leaves its elements in place when others are added, so a pointer to one tune
    // survives the reading of the next.
    return tunes[track];
}

} // namespace tobrik
