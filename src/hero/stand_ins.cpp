#include "hero/hero.h"

namespace tobrik {

void WardrobeStoreScroll() {}

void CloseStatsDrawer() {}

} // namespace tobrik
