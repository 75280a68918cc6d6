#include "hero/hero.h"

namespace tobrik {

void WardrobeStoreScroll() {}

void CloseStatsDrawer() {}

void WardrobeUnlockItem(const std::string&) {}

} // namespace tobrik
