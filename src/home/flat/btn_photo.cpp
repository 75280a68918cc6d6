/*
 * Sets up the photo button, which removes itself on iOS, and takes the snapshot on a click.
 */
#include "home/flat/btn_photo.h"

#include "core/sound.h"
#include "core/user_data.h"
#include "services/services.h"

namespace tobrik {

void BtnPhoto::onCreate() {
    setSprite("spr_BtnPhoto");
    ButtonSingleImage::onCreate();
    if (engine::device() == engine::DeviceKind::IOS) {
        destroy();
        return;
    }
    setBlock(Block::P_PHOTO);
    // Kept before placeForAge() overwrites y, so that the adult position can be restored.
    baseY = y;
    placeForAge();
}

void BtnPhoto::placeForAge() {
    y = userData->isAdult() ? baseY : 2 * sprite().origin().y;
}

void BtnPhoto::onClick() {
    PlaySound(ClickSound);
    CreateSnapshot();
}

} // namespace tobrik
