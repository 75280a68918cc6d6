#include "hero/wardrobe/wardrobe_grid_tab.h"

#include "core/sound.h"
#include "hero/wardrobe/wardrobe_room_controller.h"

namespace tobrik {

namespace {
/// Frames 0 and 1 are the tab, closed and open; then each category's sign, for a closed tab and an open one.
constexpr int FirstSignFrame = 2;
} // namespace

void WardrobeGridTab::onCreate() {
    setSprite("spr_WardrobeGridTab");
    ButtonSingleImage::onCreate();
}

void WardrobeGridTab::setActive(bool active) {
    isActive = active;
    depth = active ? depthOn : depthOff;
}

void WardrobeGridTab::onClick() {
    if (isActive)
        return;
    if (WardrobeRoomController* controller = first<WardrobeRoomController>()) {
        PlaySound(ClickSound);
        controller->showTab(tabID);
    }
}

void WardrobeGridTab::WardrobeGridTabDraw(Canvas& canvas) const {
    if (tabID < 0) {
        drawSelf(canvas);
        return;
    }
    DrawStyle look = isActive ? drawStyle() : buttonStyle();
    look.frame = isActive;
    canvas.draw(sprite(), position(), look);
    look.frame = FirstSignFrame + 2 * tabID + isActive;
    canvas.draw(sprite(), position(), look);
}

} // namespace tobrik
