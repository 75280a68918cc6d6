/*
 * Changes the purse, refreshes the displays that show it, and compares it with a price.
 */
#include "core/user_data.h"
#include "core/values.h"
#include "home/home.h"
#include "home/shop/label_cash.h"
#include "ui/header_ui.h"

namespace tobrik {

void AddMoney(int amount) {
    // The sum is made in double, where two ints can't overflow, and a result below 0 leaves an
    // empty purse.
    userData->money = std::max(0, roundToInt(static_cast<double>(userData->money) + amount));
    for (LabelCash& label : all<LabelCash>())
        label.refresh();
    UpdateCoinHeaders();
}

// Gives 1, 0 or -1: with 50 coins, a price of 30 gives 1 and a price of 80 gives -1.
int CompareMoney(int price) {
    return (userData->money > price) - (userData->money < price);
}

} // namespace tobrik
