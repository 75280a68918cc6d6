#pragma once

#include "ui/layout.h"
#include "ui/panel_control.h"

namespace tobrik {

/// The pictures that a layout puts in the screen's corners, in front of its panel.
class GridCornerGfx : public PanelControl {
public:
    explicit GridCornerGfx(const LayoutSettings& layout);

private:
    struct Corner {
        Sprite picture;
        Vec2 side; ///< 0 for the left or the top, 1 for the right or the bottom.
    };

    void onDraw(Canvas& canvas) override;

    std::array<Corner, 4> corners;
};

} // namespace tobrik
