#pragma once

#include "ui/button.h"

namespace tobrik {

/// A button that, when it is made for an open panel, fades with that panel and is locked for its cooldown.
class PanelControl : public ButtonSingleImage {
public:
    /// From the panel, so that controls stand in front of it.
    static constexpr double DefaultDepth = -10;

    PanelControl() { depth = DefaultDepth; }

    double fadeAlpha = 1;
    bool isCooldownActive = false;

    /// Its own opacity under the panel's fade.
    double fadedAlpha() const { return alpha * fadeAlpha; }
    /// Its style with the pressed look and the panel's fade.
    DrawStyle fadedStyle() const {
        DrawStyle style = pressedStyle();
        style.alpha *= fadeAlpha;
        return style;
    }

protected:
    void onDraw(Canvas& canvas) override {
        if (!isBlocked)
            canvas.draw(sprite(), position(), fadedStyle());
    }
};

} // namespace tobrik
