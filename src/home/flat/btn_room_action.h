#pragma once

#include "ui/button.h"

namespace tobrik {

/// The button that does what the shown room is for: the fridge, sleep, the gym's or the toilet's games, the bench. A
/// baby or kid must take his tasks in order: games, then food, then sleep.
class BtnRoomAction : public ButtonSingleImage {
public:
    void onClick() override;

private:
    void onCreate() override;
    void onPress() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
