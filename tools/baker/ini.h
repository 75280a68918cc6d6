#pragma once

#include <string>
#include <vector>

namespace baker {

/// One section of an INI file. Its entries are in the file's order, and a key given twice is there twice.
struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

std::vector<IniSection> parseIni(const std::string& text);

} // namespace baker
