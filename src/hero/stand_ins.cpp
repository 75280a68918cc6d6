#include "hero/hero.h"

namespace tobrik {

void WardrobeStoreScroll() {}

void UpdateCharacterLabel() {}

} // namespace tobrik
