#pragma once

#include "engine/skeleton_parser.h"

namespace engine {

/// A skeleton file as a stream of words, read one statement at a time. Whatever is not as expected throws a
/// `SkeletonError` that names the line.
class SkeletonWords {
public:
    explicit SkeletonWords(const SkeletonSource& source);

    /// Moves on to the next statement; false at the end of the file.
    bool nextStatement();
    /// Fails if any of the statement is left over.
    void endStatement();

    /// The coming word; empty at the end of the statement.
    const std::string& peek() const;
    /// Takes the coming word if it is that one.
    bool accept(std::string_view word);
    void expect(std::string_view word);
    std::string name();
    bool atNumber() const;
    double number();
    double positiveNumber();
    Vec2 point();

    /// "file:line" of the word last taken.
    std::string place() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    struct Word {
        std::string text; ///< Empty for the end of a statement.
        int line = 0;
    };

    void splitLine(std::string_view text, int number);
    std::string take();
    [[noreturn]] void failExpecting(const std::string& what);

    std::string fileName;
    std::vector<Word> words;
    std::size_t next = 0;
    int line = 1;
};

} // namespace engine
