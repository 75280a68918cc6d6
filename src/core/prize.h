#pragma once

#include <string>

namespace tobrik {

/// Something that `AddPrize` grants.
struct Prize {
    enum class Type { Money, Experience, FridgeItem, BenchItem, WardrobeItem, Nothing };

    Type type = Type::Money;
    int quantity = 0;
    std::string tag = ""; ///< The item's or the model's id.
};

} // namespace tobrik
