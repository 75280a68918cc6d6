#pragma once

#include "core/prelude.h"
#include "home/home.h"

namespace tobrik {

/// What reaching a level gives, and how its panel looks.
struct LevelRewards {
    bool allow_rewards = false;
    bool allow_panel = false;
    std::string message; ///< A text key.
    int panel_index = 0; ///< Above 0, the panel shows the hero's face instead of the banner.
    int gold = 0;
    InventoryType add_shop = InventoryType::Fridge;
    std::string add_item; ///< Empty for none.
    int add_quantity = 0;

    /// Empty if there is no item or it has no picture.
    Sprite loadItemIcon() const;
};

/// Reads a level's section of the rewards file; the default section fills in what that leaves out.
LevelRewards GetLvlRewards(int level);
void AddLevelRewards(int level);

} // namespace tobrik
