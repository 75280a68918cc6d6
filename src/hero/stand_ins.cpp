#include "core/outfit_data.h"
#include "core/user_data.h"
#include "hero/hero.h"

namespace tobrik {

OutfitData& CreateOutfitManager() {
    return create<OutfitData>();
}

void InitOutfitAssets() {}

void CfgPlayerState(AgeStage stage) {
    userData->ageAdvReq = gameData->iniAgeReq[stage];
}

void WardrobeTryReset() {}

void WardrobeStoreScroll() {}

} // namespace tobrik
