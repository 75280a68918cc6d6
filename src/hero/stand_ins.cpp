#include "hero/hero.h"

namespace tobrik {

void WardrobeStoreScroll() {}

void UpdateCharacterLabel() {}

void CloseStatsDrawer() {}

} // namespace tobrik
