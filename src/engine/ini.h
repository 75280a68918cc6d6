#pragma once

#include "engine/files.h"

#include <map>

namespace engine {

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// The sections and keys of an INI file. Names are case-sensitive, ";" starts a comment line, and double quotes around
/// a value are dropped. A default-made one is empty, so every read gives its fallback.
class IniFile {
public:
    /// Nothing if the file can't be read. Garbled content is logged by name, and what can be read of it is kept.
    static std::optional<IniFile> load(const Path& path);
    static IniFile parse(std::string_view content);

    bool hasSection(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    /// In the file's order.
    const std::vector<std::string>& sections() const { return order; }
    /// In alphabetical order.
    std::vector<std::string> keys(std::string_view section) const;

    std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    /// The fallback also stands in for a value that is not a number.
    double number(std::string_view section, std::string_view key, double fallback = 0) const;
    /// As `number`, rounded and kept within the range of an int.
    int integer(std::string_view section, std::string_view key, int fallback = 0) const;

    /// The values of the keys prefix0, prefix1, ... up to the first that is missing.
    std::vector<std::string> numbered(std::string_view section, std::string_view prefix) const;
    /// The names of the sections prefix0, prefix1, ... up to the first that is missing.
    std::vector<std::string> numberedSections(std::string_view prefix) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    [[nodiscard]] bool save(const Path& path) const;

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    Section& sectionNamed(std::string_view section);
    const std::string* find(std::string_view section, std::string_view key) const;

    std::map<std::string, Section, std::less<>> content;
    std::vector<std::string> order;
};

} // namespace engine
