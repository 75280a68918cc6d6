#pragma once

#include "ui/button.h"

namespace tobrik {

/// Leads to the wardrobe, once the hero has the level for it.
class BtnWardrobe : public ButtonSingleImage {
public:
    void refreshLock();
    void onClick() override;

private:
    enum Timer { Leave };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onDraw(Canvas& canvas) override;

    bool locked = false;
};

} // namespace tobrik
