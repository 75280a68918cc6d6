/*
 * Cuts the whole text into words at once, then hands them out in order. `splitLine` ends each
 * statement with an empty word, which `name` and the number readers refuse, so they can't run on
 * into the next statement. A caller loops on `nextStatement`, reads the words and closes with
 * `endStatement`.
 */
#include "engine/skeleton_words.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view Punctuation = ",:=";
constexpr std::string_view WordEnds = " \t\r,:=";

std::optional<double> toNumber(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is no number; "inf" and "nan" do parse but aren't
    // finite.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

SkeletonWords::SkeletonWords(const SkeletonSource& source) : fileName(source.fileName) {
    std::string_view rest = source.text;
    int number = 0;
    while (!rest.empty()) {
        const std::size_t length = std::min(rest.find('\n'), rest.size());
        splitLine(rest.substr(0, length), ++number);
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    // Gives `peek` a word to look at even in an empty file, and `nextStatement` a place to stop.
    words.push_back({"", number});
}

void SkeletonWords::splitLine(std::string_view text, int number) {
    // A `#` begins a comment only where a word could begin, so "a#b" is one word.
    for (std::size_t at = text.find_first_not_of(Blanks); at < text.size() && text[at] != '#';
         at = text.find_first_not_of(Blanks, at)) {
        const bool quoted = text[at] == '"';
        std::size_t end = at + 1;
        if (quoted)
            end = text.find('"', ++at);
        else if (Punctuation.find(text[at]) == std::string_view::npos)
            end = text.find_first_of(WordEnds, at);
        // A word that nothing closes, quoted or not, runs to the end of the line.
        end = std::min(end, text.size());
        words.push_back({std::string(text.substr(at, end - at)), number});
        at = end + quoted;
    }
    // A closing comma carries the statement on to the next line, across blank lines and comments
    // too, as the comma is still the last word.
    const bool goesOn = !words.empty() && words.back().text == ",";
    if (!goesOn)
        words.push_back({"", number});
}

bool SkeletonWords::nextStatement() {
    // Skips only end marks: words left over from a statement would be taken for the next one.
    while (next + 1 < words.size() && peek().empty())
        ++next;
    line = words[next].line;
    return !peek().empty();
}

void SkeletonWords::endStatement() {
    if (!peek().empty())
        failExpecting("the end of the line");
}

const std::string& SkeletonWords::peek() const {
    return words[next].text;
}

std::string SkeletonWords::take() {
    line = words[next].line;
    return words[next++].text;
}

bool SkeletonWords::accept(std::string_view word) {
    if (peek() != word)
        return false;
    take();
    return true;
}

void SkeletonWords::expect(std::string_view word) {
    if (!accept(word))
        failExpecting('"' + std::string(word) + '"');
}

std::string SkeletonWords::name() {
    if (peek().empty() || Punctuation.find(peek().front()) != std::string_view::npos)
        failExpecting("a name");
    return take();
}

bool SkeletonWords::atNumber() const {
    return toNumber(peek()).has_value();
}

double SkeletonWords::number() {
    if (!atNumber())
        failExpecting("a number");
    return *toNumber(take());
}

double SkeletonWords::positiveNumber() {
    // A word that isn't a number counts as 0 and so fails with the same message.
    if (toNumber(peek()).value_or(0) <= 0)
        failExpecting("a number above 0");
    return number();
}

Vec2 SkeletonWords::point() {
    const double x = number();
    return {x, number()};
}

std::string SkeletonWords::place() const {
    return fileName + ':' + std::to_string(line);
}

void SkeletonWords::fail(const std::string& message) const {
    throw SkeletonError(place() + ": " + message);
}

void SkeletonWords::failExpecting(const std::string& what) {
    // After a comma the unexpected word may be on a later line than the last one taken.
    line = words[next].line;
    fail("expected " + what + (peek().empty() ? "" : ", not \"" + peek() + '"'));
}

} // namespace engine
