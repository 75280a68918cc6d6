/*
 * Hands a tap to the room's controller, which does the leaving; with no controller in the room,
 * the tap does nothing, without a sound.
 */
#include "hero/wardrobe/btn_wardrobe_back.h"

#include "core/sound.h"
#include "hero/wardrobe/wardrobe_room_controller.h"

namespace tobrik {

void BtnWardrobeBack::onCreate() {
    setSprite("spr_BtnWardrobeBack");
    ButtonSingleImage::onCreate();
}

void BtnWardrobeBack::onClick() {
    if (WardrobeRoomController* controller = first<WardrobeRoomController>()) {
        PlaySound(ClickSound);
        controller->back();
    }
}

} // namespace tobrik
