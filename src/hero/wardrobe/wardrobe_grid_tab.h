#pragma once

#include "ui/button.h"

namespace tobrik {

/// One category's tab along the top of the wardrobe's panel. The open one stands in front of the panel, the others
/// behind it.
class WardrobeGridTab : public ButtonSingleImage {
public:
    /// Stands in front of the panel or behind it.
    void setActive(bool active);
    /// Draws the tab with its category's sign wherever it is asked to, the help overlay's mask included.
    void WardrobeGridTabDraw(Canvas& canvas) const;

    void onClick() override;
    std::string identity() const override { return std::to_string(tabID); }

    int tabID = -1;
    bool isActive = false;
    double depthOn = 0;
    double depthOff = 0;

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override { WardrobeGridTabDraw(canvas); }
};

} // namespace tobrik
