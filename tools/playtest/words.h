/*
 * Hands out a list of words in order, checked and converted on the way. The typed readers all draw
 * through word(), which moves the cursor on and throws when nothing is left. A caller either loops
 * until atEnd() or reads what it needs and then calls end() to refuse leftovers.
 */
#pragma once

#include "engine/geometry.h"
#include "engine/ini.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace playtest {

/// The words of a command or of the command line, taken one at a time. What doesn't fit throws `invalid_argument`.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

    bool atEnd() const { return next == words.size(); }

    void end() const {
        if (!atEnd())
            throw std::invalid_argument("unexpected '" + words[next] + "'");
    }

    const std::string& word() {
        if (atEnd())
            throw std::invalid_argument("an argument is missing");
        return words[next++];
    }

    // Both limits are themselves allowed.
    double number(double least = -1e12, double most = 1e12) {
        const std::string& text = word();
        const auto value = engine::parseNumber(text);
        if (!value || *value < least || *value > most)
            throw std::invalid_argument("bad number '" + text + "'");
        return *value;
    }

    // Braced initialisers run from left to right, so the first word is x and the second y.
    engine::Vec2 point() { return {number(-1e6, 1e6), number(-1e6, 1e6)}; }

    template <typename T>
    T oneOf(const std::map<std::string, T>& choices) {
        const std::string& text = word();
        if (!choices.contains(text))
            throw std::invalid_argument("unknown name '" + text + "'");
        return choices.at(text);
    }

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

} // namespace playtest
