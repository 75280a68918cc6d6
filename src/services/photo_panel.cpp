/*
 * Shows the last photo in a frame, with a close button and, except on iOS, a share button. The
 * photo comes from gameData and has a fade of its own on top of the panel's opacity. A click on
 * the share button runs ShareSnapshot, which does nothing unless the device runs Android and the
 * photo's file exists.
 */
#include "services/photo_panel.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/texts.h"
#include "services/service_settings.h"
#include "services/services.h"
#include "ui/btn_grid_close.h"

namespace tobrik {

namespace {

constexpr double PanelScale = 2;
constexpr double photoAlpIn = 0.03;
constexpr double PhotoTilt = -4;
constexpr double CaptionTilt = -3;
constexpr std::string_view FramePicture = "spr_PhotoFrame";

/// On Android, hands the last photo to a messenger.
void ShareSnapshot() {
    const engine::Path photo = engine::workingPath(gameData->lastPhotoPath);
    if (engine::device() != engine::DeviceKind::Android || !engine::fileExists(photo))
        return;
    SendAnalytics("photo", "share", "img");
    // Counted when sharing starts, whether or not the player goes through with it.
    AchievementsInc("ach_photo_share");
    engine::services().sharing.shareImage(*engine::systemPath(photo), PlatformSetting("store", "app"));
    LogDebug("ShareSnapshot: launched share window {}", photo.name);
}

} // namespace

void PhotoPanel::onCreate() {
    InfoPanel::onCreate();
    gridScaleX = gridScaleY = PanelScale;
    const Vec2 origin = gridSprite.origin();
    const double frameHeight = Sprite(FramePicture).height();
    // Both buttons take their place from `y`, so the panel has to be moved before they are
    // created.
    y += frameHeight / 2 - origin.y;

    create<BtnGridClose>(position() + origin * Vec2{0.8, -0.68} * PanelScale + Vec2{15, 20});
    if (!IsIOS())
        create<BtnPhotoShare>({x, y + frameHeight * PanelScale * 0.23}).depth = depth - 100;
    show();
}

void PhotoPanel::onStep() {
    InfoPanel::onStep();
    // At 0.03 a step, going from 0 to 1 takes 34 steps.
    photoAlpha = std::min(1.0, photoAlpha + photoAlpIn);
}

void PhotoPanel::drawContent(Canvas& canvas) {
    const DrawStyle enlarged = {.scale = uniform(PanelScale), .alpha = opacity()};
    // The frame is drawn last to lie over the tilted photo, which keeps its own size while slot
    // and frame are doubled.
    canvas.draw("spr_PhotoSlot", {x, y - 90}, enlarged);
    canvas.draw(gameData->lastPhotoImg, {x, y - 80}, {.angle = PhotoTilt, .alpha = photoAlpha * opacity()});
    canvas.draw(FramePicture, position(), enlarged);
}

void BtnPhotoShare::onCreate() {
    setSprite("spr_BtnPhotoShare");
    ItemUI::onCreate();
    txtShare = GetText("settings#share_photo");
}

void BtnPhotoShare::onClick() {
    PlaySound(ClickSound);
    ShareSnapshot();
}

void BtnPhotoShare::drawItem(Canvas& canvas) {
    ItemUI::drawItem(canvas);
    canvas.alignCentre();
    canvas.alpha = fadedStyle().alpha;
    draw_text_outline_rot(canvas, {x, y - 0.9 * height()}, txtShare, engine::DarkGrey, White, 40, CaptionTilt);
}

} // namespace tobrik
