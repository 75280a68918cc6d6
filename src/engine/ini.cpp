/*
 * Reads INI text into nested maps, answers lookups with fallbacks and writes the result back.
 * Loading checks the lines for the log first and then parses regardless, so a garbled line costs
 * no more than a message here. Sections live in a sorted map, with their names also listed in
 * order of arrival. sectionNamed adds to both, which keeps them in step for parse, set and save.
 * The typed readers all go through find.
 */
#include "engine/ini.h"

#include "engine/runtime.h"

// Debian ships the parser without its own wide-text converter. Only UTF-8 is read here, so ICU is never linked.
#define SI_CONVERT_ICU
#include <SimpleIni.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For blank text the search gives npos, and adding 1 wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both its opening and its closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The number of the first line that is neither blank, a comment, a section nor a key. The parser skips such lines
/// without a word.
std::optional<int> firstGarbledLine(std::string_view content) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());
    for (int number = 1; !content.empty(); ++number) {
        // The last line may lack a line break, so its end is then the last character. The loop
        // runs on non-empty content, so the subtraction can't wrap.
        const std::size_t end = std::min(content.find('\n'), content.size() - 1);
        const std::string_view line = trimmed(content.substr(0, end + 1));
        // A section line needs a closing bracket, any other line an equals sign. A zero byte
        // spoils even a comment.
        const bool isSound = line.empty() || line.front() == ';' || line.front() == '#' ||
                             line.find(line.front() == '[' ? ']' : '=') != line.npos;
        if (!isSound || line.find('\0') != line.npos)
            return number;
        content.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and is
    // refused, where dropping it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops short of the end and is refused. "inf" does parse, which is why finiteness is
    // tested as well.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<IniFile> IniFile::load(const Path& path) {
    const auto content = readFile(path);
    if (!content)
        return std::nullopt;
    if (const auto line = firstGarbledLine(*content))
        log(fmt::format("IniFile: '{}' is garbled at line {}", path.name, *line));
    return parse(*content);
}

IniFile IniFile::parse(std::string_view content) {
    IniFile file;
    CSimpleIniCaseA parser(true);
    // Content that the parser rejects gives an empty file, not an error.
    if (parser.LoadData(content.data(), content.size()) != SI_OK)
        return file;

    CSimpleIniCaseA::TNamesDepend names;
    parser.GetAllSections(names);
    // The parser lists sections in its own sorted order. Without this step, sections() and save
    // would lose the order of the file.
    names.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& name : names) {
        Section& section = file.sectionNamed(name.pItem);
        for (const auto& [key, value] : *parser.GetSection(name.pItem))
            section.emplace(key.pItem, unquoted(value));
    }
    return file;
}

bool IniFile::hasSection(std::string_view section) const {
    return content.contains(section);
}

bool IniFile::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const auto found = content.find(section); found != content.end())
        for (const auto& [key, value] : found->second)
            names.push_back(key);
    return names;
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = find(section, key);
    return value ? *value : std::string(fallback);
}

double IniFile::number(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = find(section, key);
    return value ? parseNumber(*value).value_or(fallback) : fallback;
}

int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Halves round away from zero, so 2.5 gives 3. A double holds both limits exactly, so after
    // clamping the cast can't overflow: 1e12 becomes the largest int.
    return static_cast<int>(
        std::clamp<double>(std::round(number(section, key, fallback)), Limits::min(), Limits::max()));
}

std::vector<std::string> IniFile::numbered(std::string_view section, std::string_view prefix) const {
    std::vector<std::string> values;
    // The count so far is the next number to look for. With item0, item1 and item3 present, the
    // result has two values.
    while (const std::string* value = find(section, fmt::format("{}{}", prefix, values.size())))
        values.push_back(*value);
    return values;
}

std::vector<std::string> IniFile::numberedSections(std::string_view prefix) const {
    std::vector<std::string> names;
    for (std::string name; hasSection(name = fmt::format("{}{}", prefix, names.size()));)
        names.push_back(name);
    return names;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    // Creates the section and the key where they are missing, and replaces an older value.
    sectionNamed(section)[std::string(key)] = value;
}

bool IniFile::save(const Path& path) const {
    std::string written;
    for (const std::string& name : order) {
        written += fmt::format("[{}]\n", name);
        // Keys come out alphabetically, whatever order they were set in. The quotes keep blanks at
        // the ends of a value, which reading would otherwise trim.
        for (const auto& [key, value] : content.at(name))
            written += fmt::format("{}=\"{}\"\n", key, value);
    }
    return writeFile(path, written);
}

IniFile::Section& IniFile::sectionNamed(std::string_view section) {
    const auto [entry, isNew] = content.try_emplace(std::string(section));
    if (isNew)
        order.push_back(entry->first);
    return entry->second;
}

// Null means that the section or key is missing, which keeps it apart from an empty value. The
// lookup creates nothing.
const std::string* IniFile::find(std::string_view section, std::string_view key) const {
    const auto keys = content.find(section);
    if (keys == content.end())
        return nullptr;
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? nullptr : &entry->second;
}

} // namespace engine
