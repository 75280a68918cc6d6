/*
 * Turns an achievement tag into its group, target and service id by comparing it with two fixed
 * lists. A tag is either a single step, which is its own group with a target of 1, or a ladder's
 * group joined to one of that ladder's targets by an underscore. The id is read from the settings
 * under the whole tag, so a tag that the lists know can still come back without one.
 */
#include "services/achievement_table.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

namespace {

/// A group with one tag for each target, named as in "ach_runs_35".
struct Ladder {
    std::string_view group;
    std::vector<int> targets;
};

const Ladder Ladders[] = {
    {"ach_runs", {10, 20, 35, 60, 100, 200, 450, 1000, 2500}},
    {"ach_runs_gym", {5, 15, 25, 50, 100, 200, 500, 1000}},
    {"ach_runs_toilet", {5, 15, 25, 50, 100, 200, 500, 1000}},
    {"ach_eat", {1, 25, 50, 100, 200, 400, 800, 1500, 3000, 5000}},
    {"ach_drink", {1, 5, 30, 60, 100, 200, 500, 1000}},
    {"ach_eat_p1", {5, 20, 50, 150, 400, 1000}},
    {"ach_eat_p2", {5, 20, 50, 150, 400, 1000}},
    {"ach_eat_p3", {5, 20, 50, 150, 400, 1000}},
    {"ach_eat_p4", {5, 20, 50, 150, 400, 1000}},
    {"ach_cloth", {1, 5, 15, 30, 50, 100}},
    {"ach_outfit", {1, 4, 9}},
    {"ach_chest", {5, 15, 30}},
    {"ach_head", {2, 5, 10}},
    {"ach_trinket", {5, 10, 20}},
    {"ach_legs", {5, 15, 25}},
    {"ach_feet", {2, 5, 10}},
};

/// Each is a group of its own, and is done once.
constexpr std::string_view SingleSteps[] = {"ach_photo_share", "ach_our_games", "ach_grow_kid", "ach_grow_adult",
                                            "ach_cloth_naked", "ach_lvlup_5",   "ach_lvlup_10", "ach_lvlup_20",
                                            "ach_lvlup_30",    "ach_lvlup_40",  "ach_lvlup_50", "ach_lvlup_60"};

} // namespace

Achievement AchievementsData(std::string_view tag, const engine::IniFile& settings) {
    const auto row = [&](std::string_view group, int target) {
        Achievement achievement;
        achievement.group = group;
        achievement.hash = settings.text("achievements", tag);
        achievement.target = target;
        return achievement;
    };

    if (std::ranges::count(SingleSteps, tag) > 0)
        return row(tag, 1);
    // The prefix test saves formatting for unrelated ladders, but the full comparison decides.
    // "ach_runs_gym_5" starts with "ach_runs" too, yet equals none of its names, so the search
    // goes on to "ach_runs_gym" and finds target 5.
    for (const auto& [group, targets] : Ladders)
        for (const int target : targets)
            if (tag.starts_with(group) && tag == fmt::format("{}_{}", group, target))
                return row(group, target);
    return {};
}

} // namespace tobrik
