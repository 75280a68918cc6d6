#pragma once

#include "home/home.h"

namespace tobrik {

/// Whether the hero may enter an inventory's shop. A baby or kid is kept out when he has next to no coins.
bool IsShopOpen(InventoryType type);
/// Opens it on its tabs.
void OpenShop(InventoryType type);

} // namespace tobrik
