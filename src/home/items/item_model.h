#pragma once

#include "core/ini_values.h"
#include "home/home.h"

namespace tobrik {

enum class ItemType {
    Basic, ///< Changes the needs by its values.
    Boost, ///< Changes them by its values in percent of their maxima.
    Buff,  ///< Raises one kind of reward by a percentage, for some minutes.
    Count
};

/// Something to eat or drink, as its inventory's model file describes it.
struct ItemModel {
    std::string id;
    std::string name; ///< In the player's language, if there is such a text.
    std::string icon;
    ItemType type = ItemType::Basic;
    std::optional<BuffKind> target; ///< Nothing stands for the needs.
    /// One change for each need, or a buff's percent and minutes. Empty for an item that the file doesn't know.
    std::vector<double> value;
    int experience = 0;
    int page = 0;
    int price = 0;
    int requirement = 0; ///< The lowest level that may buy it.
};

engine::Path ItemModelPath(InventoryType type);
std::optional<IniFile> LoadItemModels(InventoryType type);
/// The item of that section, with a malformed type, target or value repaired.
std::optional<ItemModel> ReadItemModel(const IniFile& models, const std::string& id);

/// Lists show the pictures at this scale.
inline constexpr double ListIconScale = 0.5;
/// A missing picture is logged in the name of `caller`.
Sprite LoadItemIcon(const ItemModel& item, std::string_view caller);

/// For the debug mode: the item's type, target and value, one under another.
void DrawItemDetails(Canvas& canvas, Vec2 position, const ItemModel& item);

} // namespace tobrik
