/*
 * Translates the profile, the timers and the wardrobe to and from a map of keys to numbers and
 * text. The `describe` functions walk the fields, and the object passed as `file` decides the
 * direction: a `Writer` copies each field into its records, a `Reader` overwrites it from them.
 * Smaller records become text under a single key of the outer map. Both directions work on the
 * singletons `userData`, `timeManager` and `outfitData`, which must exist beforehand.
 */
#include "core/save_format.h"

#include "core/outfit_data.h"
#include "core/save_records.h"
#include "core/strings.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

using engine::RecordMap;

/// How an optional stamp without a value is stored.
constexpr UnixTime NoStamp = -1;

// Each `describe` lists a record's keys once, for a `Writer` and a `Reader` alike.

void describe(auto& file, Stamps& stamps) {
    file.field("last_timecheck", stamps.last_timecheck);
    file.field("real_timeUTC", stamps.real_timeUTC);
    file.field("session-start", stamps.sessionStart);
    for (DayPart part : valuesOf<DayPart>())
        for (Need need : AllNeeds)
            file.field(fmt::format("{}-timer{}", DayPartNames[part], indexOf(need)), stamps.periodEnd[part][need]);
    for (BuffKind kind : AllBuffKinds)
        file.field(fmt::format("buff_{}", BuffNames[kind]), stamps.buffEnd[kind]);
    file.field("dgift_lastcheck", stamps.dgift_lastcheck);
    file.field("dgift_firstcheck", stamps.dgift_firstcheck);
}

void describe(auto& file, AgeTasks& tasks) {
    file.field("food", tasks.food);
    file.field("game", tasks.game);
}

void describe(auto& file, PerNeed<double>& needs) {
    // The keys are `n0`, `n1` and so on by the need's index, so reordering the needs would give a
    // saved value to another need.
    for (Need need : AllNeeds)
        file.field(fmt::format("n{}", indexOf(need)), needs[need]);
}

template <typename T>
void describe(auto& file, PerBuff<T>& buffs) {
    for (BuffKind kind : AllBuffKinds)
        file.field(BuffNames[kind], buffs[kind]);
}

template <typename T>
void describe(auto& file, NameMap<T>& map) {
    // The loop visits only entries that exist, so a `Reader` has to add the stored names first;
    // otherwise they would be dropped.
    file.matchKeys(map, [](const std::string& key) { return key; });
    for (auto& [key, value] : map)
        file.field(key, value);
}

void describe(auto& file, NameMap<AchievementProgress>& achievements) {
    // Cuts the key at its last bar: `a|b|done` gives the tag `a|b`. The four keys of a tag thus
    // lead to one entry.
    file.matchKeys(achievements, [](const std::string& key) { return key.substr(0, key.rfind('|')); });
    for (auto& [tag, progress] : achievements) {
        file.field(tag + "|done", progress.done);
        file.field(tag + "|value", progress.value);
        file.field(tag + "|date", progress.date);
        file.field(tag + "|sent", progress.sent);
    }
}

// The keys are the file's format: under a changed key, values in existing saves would count as
// missing. The order of the fields doesn't matter to a `Reader`, which finds them by key.
void describeProfile(auto& file) {
    UserData& user = *userData;
    file.field("version", user.version);
    file.field("roomActive", user.roomActive);
    file.field("sleepMode", user.isSleepMode);
    file.field("soundEnabled", user.soundEnabled);
    file.field("musicEnabled", user.musicEnabled);
    file.field("notificationsEnabled", user.notificationsEnabled);
    file.field("money", user.money);
    file.field("gpsReg", user.gpsRegistered);
    file.field("adsChain", user.adsChain);
    file.field("adsWatched", user.adsWatched);
    file.field("rateDone", user.rateDone);
    file.field("rateChain", user.rateChain);
    file.field("rateSkipped", user.rateSkipped);
    file.field("rateLast", user.rateLast);
    file.field("showPanelLevelUp", user.showPanelLevelUp);
    file.field("playerLevel", user.level);
    file.field("playerExp", user.experience);
    file.field("playerState", user.playerState);
    file.field("gymRhytmSoundIndex", user.gymRhytmSoundIndex);
    file.field("gymSoundIndex", user.gymSoundIndex);
    file.nested("achievements", user.achievs);
    file.nested("timeManager", timeManager->timer);
    file.nested("invFridge", user.invFridge);
    file.nested("invBench", user.invBench);
    file.nested("gameScores", user.gameScores);
    file.nested("gameScoresSent", user.gameScoresSent);
    file.nested("buffInfo", timeManager->buffInfo);
    file.nested("bonusBuff", user.bonusBuff);
    file.field("ageAdvance", user.ageAdvance);
    file.nested("ageAdvReq", user.ageAdvReq);
    file.nested("needValue", user.needs);

    OutfitData& outfit = *outfitData;
    file.field("wardrobeItemsUnlocked", outfit.iUnlocked);
    file.nested("wardrobeItemsActive", outfit.iActive);
    file.nested("wardrobeTrinketsActive", outfit.tActive);
    for (int tab = 0; tab < GameData::eWardrobeTabsCount; ++tab)
        file.field(fmt::format("wardrobeTabPos{}", tab), outfit.cursorTabPos[tab]);
    file.field("wardrobeTabLast", outfit.lastTab);
}

// Numbers, flags and enumerators are all stored as doubles, so true becomes 1 and an enumerator
// its index.
struct Writer {
    RecordMap records;

    void field(const std::string& key, engine::Number auto value) { records[key] = static_cast<double>(value); }
    void field(const std::string& key, CountedEnum auto value) { field(key, indexOf(value)); }
    void field(const std::string& key, std::optional<UnixTime> stamp) { field(key, stamp.value_or(NoStamp)); }
    void field(const std::string& key, const std::string& text) { records[key] = text; }
    void field(const std::string& key, const std::vector<std::string>& list) { field(key, string_merge(list)); }

    void nested(const std::string& key, auto& record) {
        // The inner writer keeps the record's keys apart from the outer ones, so the same key may
        // occur in both.
        Writer inner;
        describe(inner, record);
        field(key, engine::serialise(inner.records));
    }

    // Nothing to do: when writing, the map already holds its entries.
    void matchKeys(auto&, auto) {}
};

/// Leaves a field alone if its key is missing.
struct Reader {
    RecordMap records;

    // The current value serves as the fallback. The parameters are references that allow no
    // conversion, so a field's type must be one that has an overload.
    void field(const std::string& key, double& value) { value = DataReadRecord(records, key, value); }
    void field(const std::string& key, int& value) { value = roundToInt(DataReadRecord(records, key, value)); }
    void field(const std::string& key, bool& value) { value = DataReadRecord(records, key, value) > 0.5; }
    void field(const std::string& key, std::string& text) { text = DataReadRecord(records, key, text); }

    template <CountedEnum E>
    void field(const std::string& key, E& value) {
        // Rounded to an index and then brought into the range of `E`, as a save may hold an index
        // that the enumeration lacks.
        value = clampedTo<E>(roundToInt(DataReadRecord(records, key, indexOf(value))));
    }

    void field(const std::string& key, UnixTime& stamp) {
        constexpr double FarFuture = 1e12;
        // Limited while still a double, as the result of `llround` is unspecified for a value too
        // large for its type. A stored -50 becomes -1.
        stamp = std::llround(minmax(DataReadRecord(records, key, static_cast<double>(stamp)), NoStamp, FarFuture));
    }

    void field(const std::string& key, std::optional<UnixTime>& stamp) {
        // Goes through the overload above with -1 for an empty stamp, so a missing key keeps it
        // empty and a stored -1 or less empties it.
        UnixTime stored = stamp.value_or(NoStamp);
        field(key, stored);
        stamp = stored == NoStamp ? std::nullopt : std::optional(stored);
    }

    void field(const std::string& key, std::vector<std::string>& list) {
        // Missing or empty text leaves the list's present entries; other text replaces them all.
        if (const std::string text = DataReadRecord(records, key, ""); !text.empty())
            list = string_split(text);
    }

    void nested(const std::string& key, auto& record) {
        // A missing or unreadable map leaves the whole record as it was.
        if (Reader inner; DataReadMap(records, key, inner.records))
            describe(inner, record);
    }

    /// Gives a map an entry for each name that the stored keys hold.
    void matchKeys(auto& map, auto nameOf) {
        // `try_emplace` leaves an existing entry untouched, so several keys may give the same
        // name, and defaults that the save lacks survive.
        for (const auto& record : records)
            map.try_emplace(nameOf(record.first));
    }
};

} // namespace

RecordMap PackProfile() {
    Writer writer;
    describeProfile(writer);
    return writer.records;
}

void UnpackProfile(const RecordMap& save) {
    // Only a new profile starts with the welcome panel pending.
    userData->showPanelLevelUp = false;
    // The saved achievements take the place of the blank ones that every tag got before loading, so that the tags
    // which an update brought, and the save lacks, are told apart and announced as new.
    if (RecordMap saved; DataReadMap(save, "achievements", saved))
        userData->achievs.clear();
    Reader reader{save};
    describeProfile(reader);

    // There is no upper bound here: `ClampLoadedLevel` applies the cap separately.
    userData->level = std::max(userData->level, 1);
    for (int* amount :
         {&userData->experience, &userData->money, &userData->gymSoundIndex, &userData->gymRhytmSoundIndex})
        *amount = std::max(*amount, 0);
    // Kept a valid index into `cursorTabPos`, which has `eWardrobeTabsCount` places.
    outfitData->lastTab = minmax(outfitData->lastTab, 0, GameData::eWardrobeTabsCount - 1);
}

} // namespace tobrik
