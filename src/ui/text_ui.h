#pragma once

#include "ui/item_ui.h"

namespace tobrik {

/// A block of centred text in a panel, wrapped at the width of its unseen picture.
class TextUI : public ItemUI {
public:
    TextUI() { setSprite("spr_TextUI"); }

    bool setUp(const LayoutCell& cell, std::string_view layoutName) override;
    double itemHeight() const override { return textHeight; }

    std::string text;

private:
    void drawItem(Canvas& canvas) override;

    double textHeight = 0;
};

} // namespace tobrik
