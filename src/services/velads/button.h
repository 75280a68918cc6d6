#pragma once

#include "services/velads/focusable.h"
#include "services/velads/panel.h"

namespace tobrik {

struct PromoAction {
    enum class Kind {
        Idle,    ///< Only clicks.
        Close,   ///< Closes the panel.
        Hotlink, ///< Opens the address and closes the panel.
        Ourlink, ///< Opens the address.
    };

    Kind kind = Kind::Idle;
    std::string address = "";
};

struct PromoButtonImages {
    Sprite atRest = {};
    Sprite pressed = {};
    int pressedFrame = 0;
    double scale = 1;
};

/// A rectangle of one of the package's panels that takes presses, with or without a picture.
class velads_button : public velads_focusable {
public:
    velads_button(velads_panel& sender, PromoAction action, Vec2 size, PromoButtonImages images)
        : sender(sender), scr_action(std::move(action)), size(size), img_array(std::move(images)) {}

    Rect bbx_rect() const { return Rect::around(position(), size); }

    const Handle<velads_panel> sender;
    const PromoAction scr_action;
    /// For a tile, the area of its list, which the pressed look is cut to.
    std::optional<Rect> listArea;
    /// In a list that scrolls only a short, still press inside that area is a tap.
    bool isInScrollingList = false;

private:
    void onCreate() override;
    void onStep() override { velads_button_mouse(); }
    void onClick() override { velads_button_click(); }
    void onDraw(Canvas& canvas) override { velads_button_draw(canvas); }

    void velads_button_mouse();
    void velads_button_click();
    void velads_button_draw(Canvas& canvas) const;
    bool isUnderPointer() const;
    bool hasBecomeSwipe();

    Vec2 size;
    PromoButtonImages img_array;
    double swipeMarginTime = 0; ///< The frames left in which a release is still a tap.
    Vec2 swipeInitClick;
};

/// Of buttons that overlap, the one with the smallest priority takes the press.
velads_button& velads_button_create(velads_panel& sender, double priority, PromoAction action, const Rect& box,
                                    PromoButtonImages images = {});

} // namespace tobrik
