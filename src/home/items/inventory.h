#pragma once

#include "core/user_data.h"
#include "home/home.h"

// What the hero owns to eat and drink.
namespace tobrik {

Inventory& GetInvData(InventoryType type);
/// The units of all items together.
int CountInventory(InventoryType type);
int CountOwned(InventoryType type, std::string_view itemId);

/// The ids of the items that there is any of: food from the least filling up, drinks from the cheapest.
std::vector<std::string> GetInventoryContents(InventoryType type);

} // namespace tobrik
