#pragma once

#include "core/text_style.h"
#include "ui/layout.h"
#include "ui/panel_control.h"

namespace tobrik {

/// The base of the elements that layouts and grid pages make, and of everything that scrolls in a list.
class ItemUI : public PanelControl {
public:
    /// Sets the element up from its cell of a layout, after its `itemID` and style. False removes the element.
    [[nodiscard]] virtual bool setUp(const LayoutCell& /*cell*/, std::string_view /*layoutName*/) { return true; }

    std::string identity() const override { return itemID; }
    /// The height that it takes in its row.
    virtual double itemHeight() const { return height(); }

    std::string itemID; ///< Selects the element's role.
    std::optional<Group> group;
    TextStyle style;
    bool swipe = false; ///< Whether it scrolls with its container.
    double baseY = 0;   ///< Its place along the container's axis at scroll position 0.

protected:
    void onCreate() override;
    void onPress() override;
    /// Runs `drawItem`, for a scrolling element only in the view that clips it.
    void onDraw(Canvas& canvas) override;
    virtual void drawItem(Canvas& canvas) { PanelControl::onDraw(canvas); }

    /// Takes the picture named "spr_" and its id, if there is one.
    void useSpriteOfId();
};

/// Creates an element of one class.
using ElementMaker = ItemUI& (*)(Vec2 position);
/// For a class as data files name it; null if there is no such class. The table is in app/element_classes.cpp.
ElementMaker FindElementClass(std::string_view name);

} // namespace tobrik
