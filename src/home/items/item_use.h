#pragma once

#include "home/items/item_model.h"

namespace tobrik {

/// The hero eats or drinks one unit. False, with nothing used up, if the item can't be had now.
bool UseInventoryItem(InventoryType inventory, const ItemModel& item);

} // namespace tobrik
