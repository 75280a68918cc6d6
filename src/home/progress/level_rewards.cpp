/*
 * Reads what a level gives from the rewards file and pays it out. GetLvlRewards merges the level's
 * own section with the default one and changes nothing, so the panel can call it again to show
 * what AddLevelRewards has paid. AddLevelRewards puts gold and items into the user data and saves.
 */
#include "home/progress/level_rewards.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/values.h"
#include "home/items/item_model.h"

namespace tobrik {

Sprite LevelRewards::loadItemIcon() const {
    if (add_item.empty())
        return {};
    const auto models = LoadItemModels(add_shop);
    // A missing model file or an unknown item ends in an empty sprite instead of an error.
    const auto item = models ? ReadItemModel(*models, add_item) : std::nullopt;
    return item ? LoadItemIcon(*item, "GetLvlRewards") : Sprite();
}

LevelRewards GetLvlRewards(int level) {
    const engine::Path path = dataPath("model\\lvl_rewards.ini");
    const std::optional<IniFile> loaded = IniFile::load(path);
    if (!loaded)
        LogDebug("GetLvlRewards: File '{}' is missing", path.name);
    const IniFile file = loaded.value_or(IniFile());
    const std::string own = fmt::format("reward_{}", level);
    // The choice is made for each key: if reward_5 has a message but no panel_index, the latter
    // comes from the default section. Level 0 and below use the default section throughout.
    const auto section = [&](const char* key) { return level > 0 && file.has(own, key) ? own : "default"; };
    const auto number = [&](const char* key) { return file.number(section(key), key); };
    const auto text = [&](const char* key) { return file.text(section(key), key); };

    // The gold is a curve evaluated at the level, not a fixed sum; a negative result counts as 0.
    const LevelCurve gold = {number("add_goldA"), number("add_goldB"), number("add_goldC")};
    // An item without a shop name is dropped, because InventoryTypeOf would otherwise put it in an
    // inventory nobody named.
    return {.allow_rewards = number("allow_rewards") > 0,
            .allow_panel = number("allow_panel") > 0,
            .message = text("message"),
            .panel_index = std::max(0, roundToInt(number("panel_index"))),
            .gold = level > 0 ? std::max(0, roundToInt(gold.at(level))) : 0,
            .add_shop = InventoryTypeOf(text("add_shop")),
            .add_item = text("add_shop").empty() ? "" : text("add_item"),
            .add_quantity = std::max(0, roundToInt(number("add_quantity")))};
}

void AddLevelRewards(int level) {
    const LevelRewards rewards = GetLvlRewards(level);
    if (!rewards.allow_rewards)
        return;

    // Collects text for the log. Each entry begins with a comma, so the log line puts a 0 in
    // front: { 0,{gold='50'}}.
    std::string granted;
    if (rewards.gold > 0) {
        AddMoney(rewards.gold);
        granted += fmt::format(",{{gold='{}'}}", rewards.gold);
    }
    if (!rewards.add_item.empty() && rewards.add_quantity > 0) {
        AddConsumable(rewards.add_shop, rewards.add_item, rewards.add_quantity);
        granted += fmt::format(",{{item='{}->{}', qntt='{}'}}", InventoryNames[rewards.add_shop], rewards.add_item,
                               rewards.add_quantity);
    }
    if (!granted.empty())
        LogDebug("LvlRewards({}) = {{ 0{}}}", level, granted);
    SaveData();
}

} // namespace tobrik
