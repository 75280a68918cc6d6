/*
 * Turns one section of an inventory's model file into an ItemModel, and loads the icon and debug
 * text that belong to it. LoadItemModels gives the whole file, and ReadItemModel picks an item
 * from it, so a caller that needs several items can load once. ValidateInventoryItem settles type,
 * target and value together, so that the number of values fits the type.
 */
#include "home/items/item_model.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/strings.h"
#include "core/texts.h"
#include "home/drawing.h"

#include <fmt/format.h>

namespace tobrik {

namespace {

// Indexed by ItemType, so the order must follow that enum.
constexpr EnumArray<ItemType, const char*> TypeNames = {"BASIC", "BOOST", "BUFF"};

// The comparison is exact, including case; a name outside the table gives nothing.
template <typename E>
std::optional<E> named(const EnumArray<E, const char*>& names, std::string_view name) {
    for (const E value : valuesOf<E>())
        if (name == names[value])
            return value;
    return std::nullopt;
}

/// Takes the type, target and value as written. What makes no sense becomes an item that does nothing.
void ValidateInventoryItem(ItemModel& item, std::string_view type, std::string_view target, std::string_view value) {
    // With an unknown type, target and value aren't read either. The item stays Basic without a
    // target, and the check below fills its empty value with zeros.
    if (const auto known = named(TypeNames, type)) {
        item.type = *known;
        item.target = named(BuffNames, target);
        item.value = string_numbers(value);
    }
    // A buff needs its percent and minutes, the other types one number for each need. A buff
    // written with three numbers therefore ends up as two zeros, and UseItemNeed can index a Basic
    // or Boost value by need.
    const std::size_t parts = item.type == ItemType::Buff ? 2 : AllNeeds.size();
    if (item.value.size() != parts)
        item.value.assign(parts, 0);
}

} // namespace

engine::Path ItemModelPath(InventoryType type) {
    return dataPath(fmt::format("model\\consumables\\{}.ini", InventoryNames[type]));
}

std::optional<IniFile> LoadItemModels(InventoryType type) {
    const engine::Path path = ItemModelPath(type);
    if (!engine::fileExists(path))
        LogDebug("LoadItemModels: File '{}' is missing", path.name);
    return IniFile::load(path);
}

std::optional<ItemModel> ReadItemModel(const IniFile& models, const std::string& id) {
    // Without this check an unknown id would come back as an item made of defaults.
    if (!models.hasSection(id))
        return std::nullopt;

    ItemModel item;
    item.id = id;
    // The text in the player's language wins; the name in the model file is the fallback.
    item.name = FindText("item#" + id).value_or("");
    if (item.name.empty())
        item.name = models.text(id, "name");
    item.icon = models.text(id, "icon");
    item.experience = models.integer(id, "experience");
    item.page = models.integer(id, "page");
    item.price = models.integer(id, "price");
    item.requirement = models.integer(id, "requirement");
    ValidateInventoryItem(item, models.text(id, "type", "BASIC"), models.text(id, "target"), models.text(id, "value"));
    return item;
}

Sprite LoadItemIcon(const ItemModel& item, std::string_view caller) {
    // Stops here because the path would otherwise name just the icons folder.
    if (item.icon.empty()) {
        LogDebug("{}:: icon of '{}' is undefined", caller, item.id);
        return {};
    }
    const engine::Path path = dataPath("icons\\" + item.icon);
    const Sprite icon = Sprite::load(path);
    if (!icon)
        LogDebug("{}:: '{}' no such file", caller, path.name);
    return icon;
}

void DrawItemDetails(Canvas& canvas, Vec2 position, const ItemModel& item) {
    const std::string lines[] = {TypeNames[item.type], item.target ? BuffNames[*item.target] : "NEEDS",
                                 fmt::format("{}", fmt::join(item.value, "|"))};
    canvas.align(HAlign::Left, VAlign::Top);
    for (const std::string& line : lines) {
        draw_text_outline(canvas, position, line, Black, Orange, 16);
        // The position is the function's own copy, so moving it down doesn't affect the caller.
        position.y += 18;
    }
}

} // namespace tobrik
