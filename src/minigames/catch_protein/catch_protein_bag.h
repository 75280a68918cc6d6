#pragma once

#include "core/prelude.h"

namespace tobrik {

class CatchProteinTobrik;

/// The bag that the hero holds. It goes where his hands go, and draws his hands over its rim.
class CatchProteinBag : public Instance {
public:
    double handLeftX = 0;
    double handLeftY = 0;
    double handRightX = 0;
    double handRightY = 0;
    double handLeftAngle = 0;
    double handRightAngle = 0;

    /// Moves it under his hands as they are in this frame.
    void follow(const CatchProteinTobrik& hero);

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
