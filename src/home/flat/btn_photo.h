#pragma once

#include "ui/button.h"

namespace tobrik {

/// Takes a photo of the hero. While he is small it stands in the corner that his purse takes later.
class BtnPhoto : public ButtonSingleImage {
public:
    void placeForAge();
    void onClick() override;

private:
    void onCreate() override;

    double baseY = 0;
};

} // namespace tobrik
