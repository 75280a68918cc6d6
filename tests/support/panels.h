#pragma once

#include "support/game.h"
#include "ui/grid_controller.h"
#include "ui/item_ui.h"
#include "ui/ui.h"

namespace tobrik {

/// The open panel's layout name; "none" if there is none.
inline std::string panelName() {
    return OpenPanel() ? OpenPanel()->name : "none";
}

/// The first element with that identity, or null.
inline ItemUI* findElement(std::string_view id) {
    return first<ItemUI>([id](const ItemUI& item) { return item.identity() == id; });
}

/// The same for one that must be there.
inline ItemUI& element(std::string_view id) {
    if (ItemUI* item = findElement(id))
        return *item;
    throw std::runtime_error("there is no element " + std::string(id));
}

/// Runs until no panel is fading or locked.
inline void settlePanels(Game& game) {
    const auto isLocked = [](const PanelControl& control) { return control.isCooldownActive; };
    if (!game.runUntil([&] { return !IsPanelFading() && !first<PanelControl>(isLocked); }))
        throw std::runtime_error("the panel never came to rest");
}

/// Opens a panel and runs until it takes presses.
inline GridController& openPanel(Game& game, std::string_view layout) {
    SpawnGrid(layout);
    settlePanels(game);
    return *OpenPanel();
}

} // namespace tobrik
