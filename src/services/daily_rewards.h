#pragma once

#include "services/daily_gift.h"
#include "ui/info_panel.h"

namespace tobrik {

/// Shows a daily gift, which has been granted already, and its place in the chain. Creating it opens it.
class DailyRewards : public InfoPanel {
public:
    /// `day` counts from 1.
    DailyRewards(int day, DailyGift gift) : InfoPanel("spr_daily_panel"), tileDay(day - 1), gift(std::move(gift)) {}

    const int tileDay; ///< Today's tile, from 0.
    const DailyGift gift;

private:
    void onCreate() override;
    void drawContent(Canvas& canvas) override;

    void drawGift(Canvas& canvas) const;
    void drawTile(Canvas& canvas, int index) const;
    /// The point that many fifths of the panel's height below its top, and that far right of its middle.
    Vec2 at(double offsetX, double units) const;
    /// The scale of tiles and texts. They shrink with the panel but don't grow, since it never gets wider.
    double fit() const { return std::min(1.0, gridScaleY); }
    int scaled(int size) const;

    std::string txtTitle;
    std::string txtTimer;
    std::string txtShout;
    std::string txtDay;
    Sprite itemSpr;
};

} // namespace tobrik
