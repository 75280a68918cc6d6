#pragma once

#include "core/prize.h"

#include <optional>
#include <span>

namespace tobrik {

inline constexpr int DailyChainDays = 5;

struct DailyGift {
    Prize item;
    Prize coins;
};

/// An item that the daily reward may give.
struct GiftItem {
    const char* id;
    bool isSupplement = false; ///< These come in ones and twos, whatever the day.
};

/// The items for levels 1 to 10 (range 1), 11 to 20, and so on; none beyond range 9.
std::span<const GiftItem> DailyRewardData(int range);

/// Draws the gift for a day of the chain, counted from 1; nothing for a day outside it.
std::optional<DailyGift> DailyRewardGift(int day);

} // namespace tobrik
