/*
 * Keeps the progress of achievements and passes it on to the game service. Definitions sit in
 * gameData and records in userData, both keyed by tag; InitAchievements fills them and has to run
 * before AchievementsInc can find a group. A record holds what was reached and what was sent, so
 * progress made while the service isn't ready remains as a difference. AchievementsResync sends
 * that difference later, for one tag or for all in the tag file.
 */
#include "services/achievements.h"

#include "core/dates.h"
#include "core/ini_values.h"
#include "core/log.h"
#include "core/user_data.h"
#include "core/values.h"
#include "services/achievement_table.h"
#include "services/game_service.h"
#include "services/service_settings.h"
#include "services/services.h"

namespace tobrik {

namespace {

IniFile OpenModel(std::string_view reader, std::string_view name) {
    const engine::Path path = dataPath(fmt::format("model\\achievements\\{}", name));
    if (auto file = IniFile::load(path))
        return std::move(*file);
    LogDebug("{}: Error - File '{}' is missing", reader, path.name);
    return {};
}

/// Defines the tags that aren't yet.
void AchievementsPopulate(const std::vector<std::string>& tags) {
    const auto isDefined = [](const std::string& tag) { return gameData->achievs.contains(tag); };
    // Opening the two files is skipped when there is nothing to add.
    if (std::ranges::all_of(tags, isDefined))
        return;
    const IniFile info = OpenModel("AchievementsData", "info.ini");
    const IniFile settings = ServiceSettings();
    for (const std::string& tag : tags) {
        Achievement achievement = AchievementsData(tag, settings);
        // A tag outside the table becomes its own group. The log line is for new tags that the
        // table knows but the settings give no id.
        if (achievement.group.empty())
            achievement.group = tag;
        else if (achievement.hash.empty() && !gameData->achievs.contains(tag))
            LogDebug("AchievementsData: no service id is set for {}", tag);
        achievement.name = info.text(tag, "name");
        achievement.desc = info.text(tag, "desc");
        achievement.icon = info.text(tag, "icon");
        // The group is copied out before the achievement is moved from. Neither try_emplace
        // overwrites a tag that is defined already.
        gameData->achievsGroups.try_emplace(tag, achievement.group);
        gameData->achievs.try_emplace(tag, std::move(achievement));
    }
}

int TargetOf(const std::string& tag) {
    const auto found = gameData->achievs.find(tag);
    return found == gameData->achievs.end() ? 0 : found->second.target;
}

/// Progress of a tag without an id stays unsent, to go out once the settings give it one.
bool HasServiceId(const std::string& tag) {
    const auto found = gameData->achievs.find(tag);
    return found != gameData->achievs.end() && !found->second.hash.empty();
}

void AchievementsUnlock(const std::string& tag) {
    if (engine::GameService* service = ReadyGameService(); service && HasServiceId(tag)) {
        // HasServiceId has found the tag, so at() can't throw. 100 is the full percentage, and
        // `sent` is set to the target so that ReportUnsent finds nothing left.
        service->postAchievement(gameData->achievs.at(tag).hash, 100);
        userData->achievs[tag].sent = TargetOf(tag);
    }
}

/// iOS wants the whole progress in percent, the others only the steps that are new.
void ReportSteps(engine::GameService& service, const std::string& tag, int steps) {
    const Achievement& achievement = gameData->achievs.at(tag);
    AchievementProgress& progress = userData->achievs[tag];
    // The steps must be part of `value` already. Rounding down keeps an open achievement below 100
    // percent: 999 of 1000 is 99.9 and goes out as 99.
    progress.sent += steps;
    if (IsIOS())
        service.postAchievement(achievement.hash, roundToInt(std::floor(100.0 * progress.value / achievement.target)));
    else
        service.incrementAchievement(achievement.hash, steps);
}

void ReportUnsent(engine::GameService& service, const std::string& tag) {
    if (TargetOf(tag) <= 0 || !HasServiceId(tag))
        return;
    const AchievementProgress& progress = userData->achievs[tag];
    if (progress.value <= progress.sent)
        return;
    if (progress.done) {
        AchievementsUnlock(tag);
    } else {
        LogDebug("AchievementsResync - {} x{} updated", tag, progress.value - progress.sent);
        ReportSteps(service, tag, progress.value - progress.sent);
    }
}

void AchievementsSendProgress(const std::string& tag, int amount) {
    if (engine::GameService* service = ReadyGameService(); service && HasServiceId(tag)) {
        ReportSteps(*service, tag, amount);
        // Picks up what earlier calls couldn't send. With a value of 12, 5 sent and an amount of
        // 2, ReportSteps brings `sent` to 7 and the resync reports the other 5.
        AchievementsResync(tag);
    }
}

} // namespace

std::vector<std::string> AchievementsGetTags() {
    std::vector<std::string> tags = OpenModel("AchievementsGetTags", "tags.ini").numbered("tags", "el_");
    std::erase(tags, "");
    return tags;
}

void InitAchievements() {
    const std::vector<std::string> tags = AchievementsGetTags();
    if (tags.empty()) {
        LogDebug("InitAchievements - Error. No record tags found in model data.");
        return;
    }
    AchievementsPopulate(tags);

    std::size_t fresh = 0;
    // try_emplace leaves existing records alone and yields true, counted as 1, only for a new one.
    for (const std::string& tag : tags)
        fresh += userData->achievs.try_emplace(tag).second;
    if (fresh == tags.size())
        LogDebug("imported {} base achievements", fresh);
    else if (fresh > 0)
        LogDebug("loaded {} new achievements", fresh);
}

double AchievementsCheck(const std::string& tag) {
    const auto found = userData->achievs.find(tag);
    if (found == userData->achievs.end())
        return 0;
    if (found->second.done)
        return 1;
    return TargetOf(tag) > 0 ? static_cast<double>(found->second.value) / TargetOf(tag) : 0;
}

void AchievementsReset(const std::string& tag, bool done) {
    userData->achievs[tag] = done ? AchievementProgress{true, TargetOf(tag), date_now()} : AchievementProgress{};
}

// One call moves each open tag of the group by the same amount, since every tag has its own count.
void AchievementsInc(std::string_view group, int amount) {
    amount = std::max(0, amount);
    LogDebug("AchievementsInc - {} +{}", group, amount);
    for (const auto& [tag, itsGroup] : gameData->achievsGroups) {
        if (itsGroup != group || TargetOf(tag) <= 0 || AchievementsCheck(tag) >= 1)
            continue;
        int& value = userData->achievs[tag].value;
        // Subtracting from the target avoids the overflow that adding a huge amount to the value
        // could cause. With a target of 35 and a value of 30, an amount of 5 gives 30 >= 30 and
        // unlocks.
        if (value >= TargetOf(tag) - amount) {
            AchievementsReset(tag, true);
            LogDebug("Achievement {} unlocked.", tag);
            AchievementsUnlock(tag);
        } else {
            value += amount;
            AchievementsSendProgress(tag, amount);
        }
    }
}

void AchievementsResync(std::string_view tag) {
    if (engine::GameService* service = ReadyGameService())
        for (const std::string& each : tag.empty() ? AchievementsGetTags() : std::vector{std::string(tag)})
            ReportUnsent(*service, each);
}

void AchievementsShow() {
    ShowGameServiceScreen(&engine::GameService::showAchievements, "achievs");
}

} // namespace tobrik
