/*
 * Moves the hero into an age stage. CfgPlayerState picks the stage's set-up function from a table;
 * depending on the stage it fills needs, reports the growth and, for a baby, resets the clothes.
 * Then the button and label are refreshed and the data is saved.
 */
#include "core/log.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "hero/skin_loader.h"
#include "hero/wearing.h"
#include "home/home.h"
#include "services/services.h"

namespace tobrik {

namespace {

constexpr PerStage<const char*> StageLogNames = {"Bobas", "Gimbus", "Dzik"};

// With a maximum of 200, a share of 0.3 sets 60.
void fillNeed(Need need, double share) {
    SetNeed(need, userData->needsMax[need] * share);
}

void wearDefaultClothes() {
    WearCloth("outfit_blank");
    for (const std::string part : {"chest", "legs", "feet"})
        for (const std::string& bone : GetPartSet(part))
            outfitData->iActive[bone] = part + "\\default";
    outfitData->bonesOrder = outfitData->bones;
    outfitData->belowLegs = false;
    ChangeDrawOrder(true);
    InitOutfitAssets();
}

void setUpBaby() {
    // fillNeed reads needsMax, so the maxima for the level come first.
    UpdateNeedMax(userData->level);
    for (const Need need : AllNeeds)
        fillNeed(need, need == Need::Food ? 0.3 : 1);
    AddConsumable(InventoryType::Fridge, "fridge_bobba_futt", 2);
    SendAnalytics("player", "grow", "baby");
    wearDefaultClothes();
    userData->showPanelLevelUp = true;
}

// Needs not named here are left as they were.
void setUpKid() {
    fillNeed(Need::Food, 0.4);
    fillNeed(Need::Energy, 1);
    fillNeed(Need::Toilet, 0.1);
    AchievementsInc("ach_grow_kid");
    SendAnalytics("player", "grow", "kid");
}

void setUpAdult() {
    AchievementsInc("ach_grow_adult");
    SendAnalytics("player", "grow", "adult");
}

} // namespace

void CfgPlayerState(AgeStage stage) {
    userData->ageAdvance = false;
    // No requirement is read for an adult, so the old one stays.
    if (stage != AgeStage::Adult)
        userData->ageAdvReq = gameData->iniAgeReq[stage];

    constexpr PerStage<void (*)()> setUp = {setUpBaby, setUpKid, setUpAdult};
    setUp[stage]();
    LogDebug("CfgPlayerState - {} state launched, configs loaded", StageLogNames[stage]);

    UpdateBtnNeed();
    UpdateCharacterLabel();
    // Last, so that the changes above are saved.
    SaveData();
}

} // namespace tobrik
