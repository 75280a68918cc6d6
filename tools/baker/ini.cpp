#include "ini.h"

// Debian's header needs some wide-text converter named. Only UTF-8 is read, so it is never linked.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <map>

namespace baker {

std::vector<IniSection> parseIni(const std::string& text) {
    CSimpleIniCaseA ini;
    ini.SetMultiKey();
    ini.LoadData(text);
    CSimpleIniCaseA::TNamesDepend names;
    ini.GetAllSections(names);

    std::vector<IniSection> sections;
    for (const auto& name : names) {
        std::multimap<int, std::pair<std::string, std::string>> byOrder;
        for (const auto& [key, value] : *ini.GetSection(name.pItem))
            byOrder.insert({key.nOrder, {key.pItem, value}});
        IniSection& section = sections.emplace_back(IniSection{name.pItem, {}});
        for (const auto& [order, entry] : byOrder)
            section.entries.push_back(entry);
    }
    return sections;
}

} // namespace baker
