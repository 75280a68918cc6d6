#pragma once

#include "engine/files.h"
#include "ui/item_ui.h"

namespace tobrik {

/// The list of things on a shop page or a wardrobe tab.
struct GridPage {
    /// A new element of the page's class, with the page's element id.
    ItemUI& createElement(Vec2 position) const;

    ElementMaker elementClass = nullptr;
    std::string elementId;
    std::vector<std::string> models; ///< Sections of a model file, in display order.
};

/// Nothing if the file is missing or lists nothing; the log then says so under the caller's name.
std::optional<GridPage> ReadGridPage(const engine::Path& path, std::string_view caller);

} // namespace tobrik
