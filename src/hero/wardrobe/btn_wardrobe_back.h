#pragma once

#include "ui/button.h"

namespace tobrik {

/// Leads out of the wardrobe, as the back key does.
class BtnWardrobeBack : public ButtonSingleImage {
public:
    void onClick() override;

private:
    void onCreate() override;
};

} // namespace tobrik
