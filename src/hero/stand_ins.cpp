#include "hero/hero.h"

namespace tobrik {

void WardrobeStoreScroll() {}

void CloseStatsDrawer() {}

void WardrobeUnlockItem(const std::string&, bool) {}

} // namespace tobrik
