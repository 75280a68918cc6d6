#pragma once

#include "home/home.h"
#include "ui/scroll_container.h"

namespace tobrik {

class InvDragSprite;
class InvGridItem;

/// The inventory panel, which stands on the room's action button and lists what the hero owns. An item is used by
/// dragging it out and dropping it on him. It is no modal panel: the rest of the screen stays live.
class InvGrid : public ScrollContainer {
public:
    static constexpr double Depth = -1000;

    InvGrid(InventoryType type, double buttonHeight) : type(type), buttonHeight(buttonHeight) {}

    void close();
    bool fadeEvent() const { return fadeDelta != 0; }
    /// Starts dragging an entry's item.
    void pickUp(InvGridItem& entry);

    const InventoryType type;

private:
    enum Timer { Fade };

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int) override { AlarmInvGridFade(); }
    void onGlobalRelease() override;
    void onDraw(Canvas& canvas) override;
    bool startsDrag(Vec2 pointer) const override;

    void createEntries();
    /// Stacks the entries from the top, and has them scroll if they don't fit.
    void RecalcInventoryGrid();
    void drop(InvGridItem& entry);
    bool isOverHero(Vec2 pointer) const;
    void startFade(double delta, double strength);
    void AlarmInvGridFade();
    void showContents();

    /// Draws the cupboard with its middle squeezed by `squeeze`.
    void drawCupboard(Canvas& canvas) const;

    double buttonHeight;
    double squeeze = 0; ///< How much shorter the cupboard is drawn, on a display too short for all of it.
    Rect panelArea;
    Handle<InvDragSprite> DNDSprite;
    Handle<InvGridItem> DNDButtonID; ///< The entry whose item is being dragged.

    double fadeAlpha = 0; ///< Of the entries.
    double fadeDelta = 0; ///< Their step a frame.
    double fadeStr = 1;   ///< How many times that the panel's own step is.
};

} // namespace tobrik
