#include "ui/panel_rows.h"

#include "ui/grid_controller.h"
#include "ui/item_ui.h"

#include <algorithm>
#include <span>

namespace tobrik {

namespace {

/// Null if the cell names no class, or its element has no place in this panel.
ItemUI* SpawnPanelElement(const Layout& layout, const LayoutCell& cell) {
    const ElementMaker make = FindElementClass(cell.type);
    if (!make)
        return nullptr;

    ItemUI& element = make({});
    element.itemID = cell.id;
    SetStyle(element.style, cell.style);
    if (element.setUp(cell, layout.name))
        return &element;
    element.destroy();
    return nullptr;
}

/// The distance between the columns of a row that is filled up to that many slots.
double columnStep(int slots, double panelLeft) {
    const double width = Sprite("spr_Panel").width();
    return slots == 1 ? width / 2 : (width - 2 * (panelLeft + GridController::spriteTopMargin)) / slots;
}

/// Builds one row as it is seen, and gives its height. An element that is left out leaves its slot empty.
double buildRow(const Layout& layout, Group group, std::span<const LayoutCell> cells, Vec2 start) {
    std::vector<ItemUI*> slots;
    double step = 0;
    double height = 0;
    for (const LayoutCell& cell : cells) {
        ItemUI* element = slots.emplace_back(SpawnPanelElement(layout, cell));
        if (element) {
            step = columnStep(std::ssize(slots), start.x);
            height = std::max(height, element->itemHeight());
        }
    }

    for (int column = 0; column < std::ssize(slots); ++column) {
        if (ItemUI* element = slots[column]) {
            element->group = group;
            element->x = start.x + (column + 1) * step + layout.xPadding * std::ceil(column - slots.size() / 2.0);
            element->y = start.y + (height - element->itemHeight()) / 2 + element->sprite().origin().y;
        }
    }
    return height;
}

} // namespace

double BuildPanelGroup(const Layout& layout, Group group, Vec2 start) {
    Vec2 cursor = {start.x, start.y + layout.yPadding};
    for (std::span<const LayoutCell> rest : layout.mapItems[group]) {
        const std::size_t limit = group == Group::Mid ? std::max(layout.rowLimit, 1) : rest.size();
        while (!rest.empty()) {
            const auto cells = rest.first(std::min(limit, rest.size()));
            cursor.y += buildRow(layout, group, cells, cursor) + layout.yPadding;
            rest = rest.subspan(cells.size());
        }
    }
    return cursor.y;
}

} // namespace tobrik
