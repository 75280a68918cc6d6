#pragma once

#include "ui/button.h"

namespace tobrik {

/// Takes a photo of the hero. It stands higher while he is a baby or a kid.
class BtnPhoto : public ButtonSingleImage {
public:
    void placeForAge();
    void onClick() override;

private:
    void onCreate() override;

    double baseY = 0;
};

} // namespace tobrik
