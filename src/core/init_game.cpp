#include "core/init_game.h"

#include "core/config.h"
#include "core/draw_text.h"
#include "core/focus.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/outfit_data.h"
#include "core/save.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "home/home.h"
#include "services/services.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

template <typename T>
T& persisting(T& singleton) {
    singleton.persistent = true;
    singleton.visible = false;
    return singleton;
}

/// Everything that logs or reads the clock needs these two.
void createRunSingletons() {
    gameData = persisting(create<GameData>());
    gameData->mobile = engine::device() != engine::DeviceKind::Desktop;
    gameData->displayWidth = engine::displaySize().x;
    gameData->displayHeight = engine::displaySize().y;
    timeManager = persisting(create<TimeData>());
}

void createProfileSingletons() {
    userData = persisting(create<UserData>());
    miniData = persisting(create<MiniData>());
    outfitData = persisting(CreateOutfitManager());
}

/// Sets a new profile up as a baby, and brings any profile to this build's version.
void upgradeProfile() {
    if (userData->version < UserData::FirstVersion)
        CfgPlayerState(AgeStage::Baby);
    gameData->loaded_version = userData->version;
    // Even if the configuration gives no version: otherwise every start would set the profile up afresh.
    userData->version = std::max({userData->version, gameData->version, UserData::FirstVersion});
}

/// From 6 December to the end of January.
bool isChristmasTime() {
    const engine::DateTime today = engine::toDateTime(date_now());
    return today.month == 1 || (today.month == 12 && today.day >= 6);
}

} // namespace

void LogRule() {
    LogDebug(std::string(68, '*'));
}

void InitGame() {
    engine::reseedRandom();
    InitEnums();
    createRunSingletons();
    isDebugMode = isDebugLog = false;
    LogRule();
    createProfileSingletons();

    InitAchievements();
    LoadData();
    GooglePlayServicesLogin();
    LayoutInit();
    FocusReset();
    // The need maxima follow the loaded level, and the catch-up needs both them and the block map.
    InitParams();
    InitTimeManager();
    SetDataExperience();
    CreateAnalytics();
    CreateAdsController();
    upgradeProfile();
    UpdateNeedMin();
    PushInitService();
    WardrobeTryReset();

    gameData->gameRoomXmassContent = isChristmasTime();
    if (gameData->gameRoomXmassContent)
        LogDebug("InitGame - Xmass Event active");
}

} // namespace tobrik
