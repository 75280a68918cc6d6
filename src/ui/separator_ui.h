#pragma once

#include "ui/item_ui.h"

namespace tobrik {

/// A picture between a panel's rows: a dotted rule, or the picture that its id names.
class SeparatorUI : public ItemUI {
public:
    /// The dotted rule, which every separator without a picture of its own shows.
    static constexpr std::string_view Rule = "spr_SeparatorUI";

    SeparatorUI() { setSprite(Rule); }

    bool setUp(const LayoutCell&, std::string_view) override {
        useSpriteOfId();
        return true;
    }

private:
    void drawItem(Canvas& canvas) override { canvas.draw(sprite(), position(), {.scale = scale, .alpha = fadedAlpha()}); }
};

} // namespace tobrik
