#pragma once

#include "ui/scroll_container.h"

namespace tobrik {

/// The wardrobe's panel along the foot of the screen. It lays out the items of one category in columns, scrolls them
/// sideways when they don't fit, and shows where the row stands with a bar.
class WardrobeGrid : public ScrollContainer {
public:
    static constexpr double Depth = -20;
    static constexpr int ClipView = 2;

    WardrobeGrid() : ScrollContainer(Axis::Horizontal, ClipView) {}

    /// Lays out the items of a category, where its tab was left, once the old ones are gone. The tab is the index of
    /// the category, whose place is kept.
    void WardrobeOpen(const std::string& category, int tab);

    double gridAreaWidth = 0;
    double gridAreaLeft = 0;
    double gridAreaTop = 0;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    bool startsDrag(Vec2 pointer) const override { return pointer.y >= gridAreaTop; }
    void onScrolled() override;

    void followFinger();
    double gridAreaRight() const { return gridAreaLeft + gridAreaWidth; }
    void drawScrollBar(Canvas& canvas) const;
    void drawDebug(Canvas& canvas) const;

    bool scrolledThisFrame = false;
};

} // namespace tobrik
