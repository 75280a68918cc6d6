/*
 * Panels are found by looking for the live `GridController`, so no pointer to the open one is
 * stored. A panel that must wait is kept as a name, page and position in `gameData`, and
 * `ReopenPreviousGrid` either closes the panel in its way or opens the waiting one and empties the
 * queue.
 */
#include "ui/ui.h"

#include "core/game_data.h"
#include "home/home.h"
#include "ui/grid_controller.h"

namespace tobrik {

GridController* SpawnGrid(std::string_view name) {
    if (name == LevelUpLayout) {
        OpenLevelUp();
        return nullptr;
    }
    GridController& panel = create<GridController>(viewCentre());
    panel.LayoutLoad(name);
    // Loading can end the panel's life, so it is checked before the pointer is handed out.
    return panel.isAlive() ? &panel : nullptr;
}

void SpawnGridPage(std::string_view name, std::string_view page, double position) {
    gameData->previousGridId = name;
    gameData->previousGridTab = page;
    // A position means nothing without a page, so it is dropped.
    gameData->previousGridPos = page.empty() ? 0 : position;
    ReopenPreviousGrid();
}

bool IsPanelQueued() {
    return !gameData->previousGridId.empty() && currentRoom() == rm_Game;
}

void ReopenPreviousGrid() {
    if (!IsPanelQueued())
        return;

    if (GridController* panel = OpenPanel()) {
        if (!panel->allowRoomActionButton)
            RestoreRoomActionDepth();
        if (gameData->initSession)
            gameData->silentLoad = true;
        ClosePanel(true);
        // The queue stays filled, and a later call opens the panel once this one is gone.
        return;
    }

    if (SpawnGrid(gameData->previousGridId) && !gameData->previousGridTab.empty())
        ReloadShopPage(gameData->previousGridTab);
    // `SpawnGrid` was given a view of this string, so it is cleared only now. It is cleared after
    // a null result too, and the panel is not tried again.
    gameData->previousGridId.clear();
    gameData->previousGridTab.clear();
    gameData->previousGridPos = 0;
}

GridController* OpenPanel() {
    return first<GridController>();
}

bool IsPanelFading() {
    const GridController* panel = OpenPanel();
    return panel && panel->fadeEvent();
}

void ShowPanel(bool silent) {
    if (GridController* panel = OpenPanel())
        panel->fadeIn(silent);
}

void ClosePanel(bool silent) {
    if (GridController* panel = OpenPanel())
        panel->fadeOut(silent);
}

} // namespace tobrik
