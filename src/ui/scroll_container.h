#pragma once

#include "core/prelude.h"
#include "ui/scroll.h"

namespace tobrik {

class ItemUI;

enum class Axis { Horizontal, Vertical };

/// The owner of a list that may be longer than its area: a panel, the inventory or the wardrobe's row. It turns the
/// pointer into scrolling, moves the elements, and clips them with a view of their own.
///
/// A subclass that overrides the step or the global press or release calls this class's too.
class ScrollContainer : public Instance {
public:
    explicit ScrollContainer(Axis axis = Axis::Vertical, int clipView = 1) : axis(axis), clipView(clipView) {}

    /// Has an element scroll from where it stands now. Add them all, then start.
    void addScrolling(ItemUI& element);
    /// The range is how far the content reaches past the area.
    void startScrolling(const Rect& area, double range, double position = 0);
    /// Hides the clip view, and puts the elements back where they were added.
    void stopScrolling();
    /// Puts the elements at the scroll position; needed only after a change to their `baseY`.
    void placeElements();

    /// The coordinate of a point that scrolling changes.
    double along(Vec2 point) const { return axis == Axis::Vertical ? point.y : point.x; }

    const Axis axis;
    const int clipView;
    /// Whether the list scrolls.
    bool swipeGrid = false;
    /// Where the list shows and its elements can be pressed.
    Rect swipeGridArea;
    /// Set while an element's press is confirmed; the list then doesn't follow the finger.
    bool swipeElemPressed = false;
    Scroll scroll;

protected:
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onStep() override;

    /// Whether a press there takes hold of the list.
    virtual bool startsDrag(Vec2 pointer) const { return swipeGridArea.contains(pointer); }
    /// The elements have been put at a new position.
    virtual void onScrolled() {}

private:
    bool holds(const ItemUI& element) const;
    void place(ItemUI& element, double offset) const;
};

} // namespace tobrik
