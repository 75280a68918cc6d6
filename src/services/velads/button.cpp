/*
 * Makes, tracks and draws the buttons of a promo panel. The mouse step starts a press, then each
 * frame either cancels it, because the pointer left or the tap became a swipe, or passes a release
 * on. The click carries out the button's action, and drawing follows the pressed state and the
 * panel's fade.
 */
#include "services/velads/button.h"

#include "core/log.h"
#include "services/velads/addresses.h"

namespace tobrik {

namespace {

constexpr double TapSeconds = 0.5;
constexpr double TapDistance = 50;
constexpr double PressedTileShade = 0.1;

void OpenLink(const std::string& address) {
    if (address.empty())
        LogDebug("velads_button_click - empty hyperlink");
    else if (!IsWebOrStoreAddress(address))
        LogDebug("velads_button_click - refused to open {}", address);
    else
        engine::services().sharing.openAddress(address);
}

} // namespace

velads_button& velads_button_create(velads_panel& sender, double priority, PromoAction action, const Rect& box,
                                    PromoButtonImages images) {
    auto& button = create<velads_button>(box.centre(), sender, std::move(action), box.size(), std::move(images));
    button.depth = priority - 1;
    return button;
}

void velads_button::onCreate() {
    velads_focusable::onCreate();
    isGridComponent = true;
}

void velads_button::velads_button_mouse() {
    const Vec2 pointer = input().pointer();
    // A tile can be scrolled partly out of its list, so the pointer must also be inside the list's
    // visible area.
    if (input().pointerPressed() && isUnderPointer() && (!isInScrollingList || listArea->contains(pointer))) {
        onPress();
        swipeMarginTime = seconds(TapSeconds);
        swipeInitClick = pointer;
    }
    if (!btn_pressed)
        return;
    // Cancelling is tested before the release, so letting go outside the button does nothing.
    // `hasBecomeSwipe` counts time down, so it must be called just once a frame.
    if (!isUnderPointer() || hasBecomeSwipe())
        cancelPress();
    else if (input().pointerReleased())
        onRelease();
}

bool velads_button::isUnderPointer() const {
    // A button whose panel is gone or fading takes no press, and one already held is cancelled.
    return sender && !sender->isFading() && bbx_rect().contains(input().pointer());
}

bool velads_button::hasBecomeSwipe() {
    // Outside a list a press may last as long as it likes. Inside one, a margin of 30 runs out on
    // the 30th check, or sooner if the pointer moves more than 50.
    return isInScrollingList && (--swipeMarginTime < 1 || (input().pointer() - swipeInitClick).length() > TapDistance);
}

void velads_button::velads_button_click() {
    using enum PromoAction::Kind;
    if (scr_action.kind == Hotlink || scr_action.kind == Ourlink)
        OpenLink(scr_action.address);
    velads_pam_soundclick();
    // `Hotlink` closes the panel even if its address was refused, while `Ourlink` leaves it open.
    if (sender && (scr_action.kind == Hotlink || scr_action.kind == Close))
        sender->close();
}

void velads_button::velads_button_draw(Canvas& canvas) const {
    const double shown = sender ? sender->entry_val() : 1;
    canvas.draw(btn_pressed ? img_array.pressed : img_array.atRest, position(),
                {btn_pressed ? img_array.pressedFrame : 0, uniform(img_array.scale), angle, tint, alpha * shown});

    // A pressed tile in a list is darkened, and the clipping keeps the shade from spilling over
    // the list's edge.
    if (btn_pressed && listArea) {
        canvas.colour = Black;
        canvas.alpha = PressedTileShade * shown;
        canvas.clipped(*listArea, [&] { canvas.fillRect(bbx_rect()); });
    }
}

} // namespace tobrik
