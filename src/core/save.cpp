/*
 * Keeps the profile in one protected file. Requests collect in `saveThrottle` until
 * `SaveDataAlarm` finds them due and `SaveDataPerform` writes them. `LoadData` moves an unreadable
 * file aside; if that fails, a flag holds back writing until a later save has moved the file or
 * finds it gone.
 */
#include "core/save.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/save_format.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "services/services.h"

namespace tobrik {

namespace {

/// A save file that could be neither read nor moved. It may yet be rescued, so nothing is written over it.
bool unreadableSaveInPlace = false;

// Counts up from 0 to the first free name, so files set aside earlier are kept.
bool moveSaveAside() {
    engine::Path aside;
    int number = 0;
    do
        aside = engine::workingPath(fmt::format("userdata.unreadable{}.dat", number++));
    while (engine::fileExists(aside));

    const bool moved = engine::renameFile(SaveFile(), aside);
    LogDebug("LoadData: '{}' is unreadable and {} moved to '{}'", SaveFile().name, moved ? "was" : "could not be",
             aside.name);
    return moved;
}

} // namespace

void SaveData() {
    userData->saveThrottle.request();
}

void SaveDataAlarm() {
    if (userData->saveThrottle.tick() != Throttle::Due::No)
        SaveDataPerform();
}

void SaveDataPerform() {
    // Cleared first, since a failure below makes a new request that has to stay pending.
    userData->saveThrottle.clear();
    WardrobeStoreScroll();
    if (unreadableSaveInPlace)
        unreadableSaveInPlace = engine::fileExists(SaveFile()) && !moveSaveAside();
    if (unreadableSaveInPlace || !engine::saveProtectedMap(SaveFile(), PackProfile())) {
        LogDebug("SaveDataPerform: '{}' was not written, will try again", SaveFile().name);
        SaveData();
    }
}

void LoadData() {
    unreadableSaveInPlace = false;
    if (!engine::fileExists(SaveFile()))
        return;
    const auto save = engine::loadProtectedMap(SaveFile());
    if (!save) {
        unreadableSaveInPlace = !moveSaveAside();
        return;
    }
    UnpackProfile(*save);
    InitOutfitAssets();
    InitAchievements();
    AchievementsResync();
    LogDebug("Load version: {}", userData->version);
}

void ClampLoadedLevel() {
    // A cap below 1 counts as 1. With a cap of 20, level 25 becomes 20 and level 7 stays.
    userData->level = std::min(userData->level, std::max(gameData->lvlCap, 1));
}

} // namespace tobrik
