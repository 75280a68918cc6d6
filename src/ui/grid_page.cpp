/*
 * Reads a shop page or wardrobe tab from an ini file and makes elements of the class it names.
 */
#include "ui/grid_page.h"

#include "core/ini_values.h"
#include "core/log.h"

namespace tobrik {

ItemUI& GridPage::createElement(Vec2 position) const {
    ItemUI& element = elementClass(position);
    element.itemID = elementId;
    return element;
}

std::optional<GridPage> ReadGridPage(const engine::Path& path, std::string_view caller) {
    GridPage page;
    if (const std::optional<IniFile> ini = IniFile::load(path)) {
        page = {FindElementClass(ini->text("grid", "element_index")), ini->text("grid", "element_id"),
                ini->numbered("grid", "element_")};
        // Blank entries are dropped first, so a page that lists nothing else counts as empty
        // below.
        std::erase(page.models, "");
    } else {
        LogDebug("{}:: {} no such file", caller, path.name);
    }

    // Guarantees a class to every page returned; createElement calls it without a check.
    if (!page.elementClass || page.models.empty()) {
        LogDebug("{}:: Grid is empty!", caller);
        return std::nullopt;
    }
    return page;
}

} // namespace tobrik
