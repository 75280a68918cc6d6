#pragma once

#include "core/prelude.h"

namespace tobrik {

/// Shows the drag that feeds the baby: it glides to the inventory's first entry, pauses, goes on to the hero and fades
/// away. The guide makes a new one for as long as the lesson is needed.
class GuideHand : public Instance {
public:
    void SetGuide(bool enable) { guideEnabled = enable; }

private:
    enum class Leg { NotStarted, ToEntry, Pause, ToHero, Done };

    void onCreate() override;
    void onStep() override;

    void followPath();
    /// Sets off on a leg toward a point; without one the path ends.
    void headFor(Leg leg, std::optional<Vec2> point, double speed);
    std::optional<Vec2> entryPoint() const;

    bool guideEnabled = false;
    Leg path = Leg::NotStarted;
    Vec2 goal;
    double stopInc = 0; ///< The frames left of the pause.
};

} // namespace tobrik
