#pragma once

#include "ui/item_ui.h"

namespace tobrik {

/// A picture between a panel's rows: a dotted rule, or the picture that its id names.
class SeparatorUI : public ItemUI {
public:
    SeparatorUI() { setSprite("spr_SeparatorUI"); }

    bool setUp(const LayoutCell&, std::string_view) override {
        useSpriteOfId();
        return true;
    }

private:
    void drawItem(Canvas& canvas) override { canvas.draw(sprite(), position(), {.alpha = fadedAlpha()}); }
};

} // namespace tobrik
