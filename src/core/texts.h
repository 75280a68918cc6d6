#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

/// The text of a key such as "mini-end#Score" in the game's language. A key without one gives "undefined" and is
/// remembered as missing.
std::string GetText(std::string_view key);

/// For a text that need not exist.
std::optional<std::string> FindText(std::string_view key);

bool LanguageExists(std::string_view locale);

/// Reads the texts that the index lists from the file of `GameData::defLang`.
void LoadTexts();

} // namespace tobrik
