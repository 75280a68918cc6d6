/*
 * Loading goes in two steps: the index names the keys, and the language file supplies their texts,
 * which end up in gameData->text. Lookups read only that map, so they find nothing until LoadTexts
 * has run. Loading again overwrites texts but removes none.
 */
#include "core/texts.h"

#include "core/game_data.h"
#include "core/ini_values.h"
#include "core/log.h"
#include "core/strings.h"

namespace tobrik {

namespace {

constexpr const char* IndexFile = "lang\\common.lang";

engine::Path languageFile(std::string_view locale) {
    return dataPath(fmt::format("lang\\{}.lang", locale));
}

std::vector<std::string> listedKeys(const IniFile& index) {
    std::vector<std::string> keys;
    // The index is read at two levels: "modules" lists section names, and each of those sections
    // lists its text names.
    for (const std::string& section : index.numbered("modules", "el_"))
        for (const std::string& name : index.numbered(section, "el_"))
            if (!section.empty() && !name.empty())
                keys.push_back(section + "#" + name);
    return keys;
}

void importTexts(const std::vector<std::string>& keys, const std::string& locale) {
    const auto language = IniFile::load(languageFile(locale));
    if (!language) {
        LogDebug("InitParams: Missing {} content", locale);
        return;
    }
    for (const std::string& key : keys) {
        // A name that itself contains '#' would give three parts and be skipped.
        const auto parts = string_split(key, '#');
        // A key that the language lacks stays out of the map, so GetText reports it as missing.
        if (parts.size() == 2 && language->has(parts[0], parts[1]))
            gameData->text[key] = language->text(parts[0], parts[1]);
    }
}

} // namespace

std::optional<std::string> FindText(std::string_view key) {
    const auto found = gameData->text.find(key);
    if (found == gameData->text.end())
        return std::nullopt;
    return found->second;
}

std::string GetText(std::string_view key) {
    if (auto text = FindText(key))
        return *std::move(text);
    // An empty key gives "undefined" too, but isn't noted.
    if (!key.empty())
        engine::noteMissing(key);
    return "undefined";
}

bool LanguageExists(std::string_view locale) {
    return engine::fileExists(languageFile(locale));
}

void LoadTexts() {
    const auto index = IniFile::load(dataPath(IndexFile));
    if (!index) {
        LogDebug("InitParams: File '{}' is missing", IndexFile);
        return;
    }
    if (const auto keys = listedKeys(*index); !keys.empty())
        importTexts(keys, gameData->defLang);
    LogDebug("imported {} text strings", gameData->text.size());
}

} // namespace tobrik
