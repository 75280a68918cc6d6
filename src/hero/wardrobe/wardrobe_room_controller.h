#pragma once

#include "core/room_controller.h"

namespace tobrik {

class WardrobeGrid;

/// Runs the wardrobe: the hero above, the panel of clothes below with a tab for each category, and the way back.
class WardrobeRoomController : public RoomController {
public:
    /// The purse is above the hero, who is made to fit under it.
    explicit WardrobeRoomController(Handle<Instance> purse) : purse(std::move(purse)) {}

    /// Opens another category, keeping the place of the one that it leaves.
    void showTab(int tab);
    /// Notes where the open tab's row rests, if it scrolls. True if that has changed.
    bool storeScroll() const;
    /// As the back key.
    void back() { onBack(); }

    std::vector<std::string> listCategory = {"chest", "legs", "feet", "head", "trinket", "outfits"};
    int activeWardrobeTab = 0;
    Handle<WardrobeGrid> grid;

private:
    void onCreate() override;
    void onTimer(int slot) override;
    void onBack() override;

    void createTabs();
    /// Builds the open tab's row afresh.
    void rebuild();
    /// Stands the hero on the tabs, and makes him smaller if he doesn't fit under the purse.
    void fitHero();

    Handle<Instance> purse;
};

/// The wardrobe's room: the hero, the purse, the way back and the controller, which finds the others.
void PopulateWardrobeRoom();

} // namespace tobrik
