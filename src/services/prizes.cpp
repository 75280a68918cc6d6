/*
 * Pays out a list of prizes by passing each entry to the function for its kind: money, experience,
 * the fridge or bench stock, or the wardrobe.
 */
#include "core/log.h"
#include "core/prize.h"
#include "hero/hero.h"
#include "home/home.h"
#include "services/services.h"

namespace tobrik {

void AddPrize(const std::vector<Prize>& prizes) {
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        const auto& [type, quantity, tag] = prizes[index];
        // The quantity is tested before the type, so a wardrobe item also needs at least 1 here,
        // although its amount isn't passed on.
        if (quantity <= 0)
            continue;
        switch (type) {
        case Prize::Type::Money: AddMoney(quantity); break;
        case Prize::Type::Experience: AddExperience(quantity); break;
        case Prize::Type::FridgeItem: AddConsumable(InventoryType::Fridge, tag, quantity); break;
        case Prize::Type::BenchItem: AddConsumable(InventoryType::Bench, tag, quantity); break;
        case Prize::Type::WardrobeItem: WardrobeUnlockItem(tag); break;
        case Prize::Type::Nothing: break;
        default: LogDebug("AddPrize - wrong prize elem type at pos ({})", index);
        }
    }
}

} // namespace tobrik
