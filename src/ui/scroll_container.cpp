/*
 * Scrolling here is a shift added to a remembered position. Each element keeps its unscrolled
 * coordinate in `baseY`, and every step in which the list is dragged or coasts writes `baseY` plus
 * the shown offset of `scroll` into its x or y. The global press grabs, the release lets go, and
 * the step does the moving in between. Elements must be added before the start, which places them
 * at once.
 */
#include "ui/scroll_container.h"

#include "core/focus.h"
#include "core/time_data.h"
#include "ui/item_ui.h"

namespace tobrik {

void ScrollContainer::addScrolling(ItemUI& element) {
    element.gridCtrl = this;
    element.swipe = true;
    // In a horizontal list `baseY` holds an x, because `along` picks the coordinate.
    element.baseY = along(element.position());
    element.swipeElemCooldown = timeManager->gridSwipeElemCooldown;
}

void ScrollContainer::startScrolling(const Rect& area, double range, double position) {
    swipeGrid = true;
    swipeGridArea = area;
    scroll = Scroll(along(area.size()), range, position);
    engine::view(clipView).clipTo(area);
    placeElements();
}

void ScrollContainer::stopScrolling() {
    swipeGrid = false;
    scroll = {};
    engine::view(clipView).visible = false;
    for (ItemUI& element : all<ItemUI>()) {
        if (holds(element)) {
            // An offset of 0 is the place where the element was added. `swipe` is cleared
            // afterwards, so `holds` no longer finds it although `gridCtrl` stays set.
            place(element, 0);
            element.swipe = false;
        }
    }
}

void ScrollContainer::placeElements() {
    for (ItemUI& element : all<ItemUI>())
        if (holds(element))
            place(element, scroll.shown());
    onScrolled();
}

void ScrollContainer::onGlobalPress() {
    // A press that slid off its button never told us that it was over.
    swipeElemPressed = false;
    if (swipeGrid && startsDrag(input().pointer()))
        scroll.grab(along(input().pointer()));
}

void ScrollContainer::onGlobalRelease() {
    swipeElemPressed = false;
    scroll.letGo();
}

void ScrollContainer::onStep() {
    // A confirmed press stops coasting as well as dragging.
    if (!swipeGrid || swipeElemPressed)
        return;
    if (scroll.isHeld()) {
        scroll.dragTo(along(input().pointer()));
        placeElements();
        // Until the drag has moved, the press may still be a tap, so the focus is left alone.
        if (scroll.hasMoved())
            FocusReset();
    } else if (scroll.coast()) {
        placeElements();
    }
}

bool ScrollContainer::holds(const ItemUI& element) const {
    return element.swipe && element.gridCtrl.is(*this);
}

void ScrollContainer::place(ItemUI& element, double offset) const {
    (axis == Axis::Vertical ? element.y : element.x) = element.baseY + offset;
}

} // namespace tobrik
