#pragma once

#include "home/items/item_model.h"

namespace tobrik {

/// One line of a shop card that says what its item does.
struct ItemEffect {
    int icon; ///< A frame of `spr_ShopStatusIcon`.
    std::string text;

    bool operator==(const ItemEffect&) const = default;
};

/// The first gain and the first loss, or a buff's bonus and duration. Either may be absent.
std::array<std::optional<ItemEffect>, 2> DescribeEffects(const ItemModel& item);

} // namespace tobrik
