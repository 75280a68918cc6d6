#pragma once

#include "ui/button.h"

namespace tobrik {

/// An amount in at most four digits or so: 9999, 10K, 1M. It is cut down, never rounded up.
std::string FormatMoney(int amount);

/// The purse in the top right corner. It places itself, and shares the level pane's entry in the block map.
class LabelCash : public ButtonSingleImage {
public:
    void refresh();

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;

    std::string moneyFormatted;
};

} // namespace tobrik
