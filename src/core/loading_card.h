#pragma once

#include "core/prelude.h"

namespace tobrik {

/// What the loading room shows: a picture with a bar on it.
class LoadingCard {
public:
    static constexpr double loadTarget = 100;

    virtual ~LoadingCard() = default;
    /// With the progress from 0 to `loadTarget`.
    virtual void draw(Canvas& canvas, double loadCur) = 0;

    double barHeight;  ///< Half the height of the bar's fill.
    double barMid = 0; ///< The height on the screen of the bar's centre.

protected:
    /// The bar's captions come from that section of the texts.
    LoadingCard(Sprite background, Sprite barFrame, Sprite barFill, const std::string& textSection);

    void drawBackgroundAndBar(Canvas& canvas, double loadCur) const;

private:
    Sprite background;
    Sprite barFrame; ///< Its back, then its front.
    Sprite barFill;  ///< While loading, then when full.
    std::array<std::string, 2> strLoadBar;
};

} // namespace tobrik
