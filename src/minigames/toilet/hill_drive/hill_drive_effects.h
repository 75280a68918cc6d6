#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The explosion of a crash. It flickers for a few frames, and then the run ends.
class HillDriveBum : public Instance {
public:
    static constexpr double Depth = -900; ///< In front of the cars.

    int lose_counter = 0;

private:
    void onCreate() override;
    void onStep() override;
};

/// The smoke that rises from the wreck.
class HillDriveCrashSmoke : public Instance {
    void onCreate() override;
    void onStep() override;
};

/// The exhaust, puffing from behind the car while it drives.
class HillDriveSmoke : public Instance {
public:
    int anim_count = 0;

private:
    void onCreate() override;
};

} // namespace tobrik
