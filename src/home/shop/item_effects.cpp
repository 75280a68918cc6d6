/*
 * Turns an item's numbers into at most two lines of icon and text.
 */
#include "home/shop/item_effects.h"

#include "core/values.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

// The index of a value is added to the first two, so an index of 5 would run into the next range
// of frames.
enum StatusIcon { FirstLowered = 0, FirstRaised = 5, Duration = 10, GoldBonus, ExperienceBonus };

// Minutes are left out for whole hours, and 0 gives an empty text: 120 becomes "2h", 125 becomes
// "2h 05m", and 45 becomes " 45m" with its leading space.
std::string durationText(int minutes) {
    std::string text = minutes >= 60 ? fmt::format("{}h", minutes / 60) : "";
    if (minutes % 60 > 0)
        text += fmt::format(" {:02}m", minutes % 60);
    return text;
}

} // namespace

std::array<std::optional<ItemEffect>, 2> DescribeEffects(const ItemModel& item) {
    // An item with a target gets a buff's lines or none at all; the scan further down serves the
    // other items.
    if (item.target) {
        if (item.type != ItemType::Buff)
            return {};
        return {ItemEffect{item.target == BuffKind::Gold ? GoldBonus : ExperienceBonus,
                           fmt::format("bonus +{}%", item.value[0])},
                ItemEffect{Duration, durationText(roundToInt(std::abs(item.value[1])))}};
    }

    std::optional<ItemEffect> gain, loss;
    const char* unit = item.type == ItemType::Boost ? "%" : "";
    // Values of 0, 12, -3 and 5 give a gain of "+12" with frame 5 + 1 and a loss of "-3" with
    // frame 0 + 2; the 5 is passed over, as a gain is already found.
    for (int need = 0; need < std::ssize(item.value); ++need) {
        const double change = item.value[need];
        if (change > 0 && !gain)
            gain = {FirstRaised + need, fmt::format("+{}{}", change, unit)};
        else if (change < 0 && !loss)
            loss = {FirstLowered + need, fmt::format("{}{}", change, unit)};
    }
    return {gain, loss};
}

} // namespace tobrik
