/*
 * Logs the creation of the wardrobe's state, whose defaults are member initialisers.
 */
#include "core/outfit_data.h"

#include "core/log.h"

namespace tobrik {

void OutfitData::onCreate() {
    LogDebug("init outfitData");
}

} // namespace tobrik
