/*
 * Counts, lists and adds the units of items in the maps of ids that userData keeps, one for the
 * fridge and one for the bench. Everything here reaches its map through GetInvData, which returns
 * a reference, so a change lands in the user data at once. Saving it is left to the caller.
 */
#include "home/items/inventory.h"

#include "core/strings.h"
#include "core/values.h"
#include "home/items/item_model.h"

#include <cctype>

namespace tobrik {

namespace {

void SortInventory(std::vector<std::string>& ids, InventoryType type) {
    const IniFile models = LoadItemModels(type).value_or(IniFile());
    // The sort is stable, so items with equal keys keep the order of the map.
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) {
        return type == InventoryType::Bench ? models.number(id, "price") : string_numbers(models.text(id, "value"))[0];
    });
}

} // namespace

// Lowers the letters of the given name before comparing; any name that doesn't match counts as
// Fridge.
InventoryType InventoryTypeOf(std::string_view name) {
    const std::string_view bench = InventoryNames[InventoryType::Bench];
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(name, bench, {}, lower) ? InventoryType::Bench : InventoryType::Fridge;
}

Inventory& GetInvData(InventoryType type) {
    return type == InventoryType::Bench ? userData->invBench : userData->invFridge;
}

int CountInventory(InventoryType type) {
    double total = 0;
    for (const auto& [id, units] : GetInvData(type))
        total += units;
    return roundToInt(total);
}

int CountOwned(InventoryType type, std::string_view itemId) {
    const Inventory& inventory = GetInvData(type);
    // Searches instead of indexing, so that asking about an unknown item adds no entry.
    const auto found = inventory.find(itemId);
    return found == inventory.end() ? 0 : found->second;
}

std::vector<std::string> GetInventoryContents(InventoryType type) {
    std::vector<std::string> ids;
    // Using up the last unit leaves the entry in the map at 0, so such entries are skipped.
    for (const auto& [id, units] : GetInvData(type))
        if (units > 0)
            ids.push_back(id);
    SortInventory(ids, type);
    return ids;
}

void AddConsumable(InventoryType type, const std::string& itemId, int quantity) {
    int& units = GetInvData(type)[itemId];
    // A negative quantity adds nothing: 3 units and -2 stay 3.
    units = roundToInt(units + std::max(0.0, static_cast<double>(quantity)));
}

} // namespace tobrik
