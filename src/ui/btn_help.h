#pragma once

#include "ui/button.h"

namespace tobrik {

/// The "?" that opens the help overlay. It waits while the hero falls asleep or wakes, and while the stats drawer is
/// out.
class BtnHelp : public ButtonSingleImage {
public:
    void onClick() override;

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
