#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The blender at the bottom right, which fills as the right ingredients go in and shakes when a cocktail is done.
class Blender : public Instance {
public:
    bool shake = false;
    double highFill = 0; ///< The fill picture's size, at the blender's scale.
    double witdhFill = 0;
    double percent = 0;     ///< The height to which it is filled, in pixels.
    double percentShow = 0; ///< The height drawn, which rises to that.

    /// Where it stands when it is still: its base on the bottom of the view.
    Vec2 restPlace() const;
    void StartShake();
    void StopShake();

private:
    enum Timer { ShakeOver };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
