#include "hero/hero.h"

namespace tobrik {

void CloseStatsDrawer() {}

} // namespace tobrik
