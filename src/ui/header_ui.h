#pragma once

#include "ui/item_ui.h"

namespace tobrik {

/// A line of a panel with up to three texts over a picture: a title, the coin balance or one of a run's results.
class HeaderUI : public ItemUI {
public:
    enum Slot { Left, Centre, Right, SlotCount };

    HeaderUI() { setSprite("spr_HeaderUI"); }

    bool setUp(const LayoutCell& cell, std::string_view layoutName) override;

    std::array<std::string, SlotCount> strTxt;
    /// The frame of the need icon at the left end.
    std::optional<int> icoImage;

private:
    void onCreate() override;
    void drawItem(Canvas& canvas) override;

    void write(Slot slot, std::string text, int size, std::optional<Colour> front = {},
               std::optional<Colour> outline = {});
    void setUpTitle(std::string_view key, Colour colour);
    void setUpNeedLine(Colour outline);
    void setUpEarned(std::string_view key, int frame);

    std::array<TextStyle, SlotCount> strStyle;
    double strMargin = 0; ///< The share of the width kept free at either end.
    bool showsCoins = false;
};

/// Writes the player's balance into every coin header.
void UpdateCoinHeaders();

} // namespace tobrik
