/*
 * Runs the room that asks for a rating, from the fade that leads in to the fade that leads out.
 * Both answers end in the controller's `onBack`, which saves and leaves. It tells a skip from a
 * rating by `rateDone` alone, so confirming has to set that flag before the room is left.
 */
#include "services/rate_us.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/room_fades.h"
#include "core/rooms.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "services/service_settings.h"
#include "services/services.h"

namespace tobrik {

namespace {

constexpr int TextSize = 40;
constexpr double CloudY = 150;
constexpr double ButtonSpacing = 1.2; ///< In the button's own heights.

void LeaveRateUs() {
    for (RateUsRoomControler& controller : all<RateUsRoomControler>())
        controller.onBack();
}

} // namespace

// Asking after a run is switched off.
bool CheckRateUs() {
    LogDebug("CheckRateUs false");
    return false;
}

void OpenRateUs() {
    // Nothing happens once the game is rated, nor in the room itself, where a second fade would
    // lead back to the same place.
    if (userData->rateDone || currentRoom() == rm_RateUs)
        return;
    SendAnalytics("ui", "rateus", "show");
    create<RoomLeaveAnim>({}, rm_RateUs);
}

void SkipRateUs() {
    LogDebug("SkipRateUs");
    SendAnalytics("ui", "rateus", "skip");
    ++userData->rateSkipped;
}

void ConfirmRateUs() {
    SendAnalytics("ui", "rateus", "done");
    LogDebug("ConfirmRateUs");
    PlaySound(ClickSound);
    userData->rateDone = true;
    // The answer is saved before the store page takes the player out of the game.
    SaveDataPerform();
    OpenPage("store", engine::device() == engine::DeviceKind::Desktop ? "page_web" : PlatformKey("page"));
}

void RateUsRoomControler::onCreate() {
    RoomController::onCreate();
    const double middle = viewCentre().x;
    auto& cancel = create<BtnRateUsCancel>();
    // The buttons are stacked from the bottom up, and `confirm` is placed from `cancel.y`, so
    // `cancel` must be moved first. In a view 1000 high with buttons 100 high they get y = 880 and
    // y = 760.
    cancel.moveTo({middle, viewHeight() - ButtonSpacing * cancel.height()});
    auto& confirm = create<BtnRateUsConfirm>();
    confirm.moveTo({middle, cancel.y - ButtonSpacing * confirm.height()});
    create<RateUsCloud>({middle, CloudY});

    // The picture is scaled to the view's width with its proportions kept. Without a sprite there
    // is no width to divide by.
    if (engine::Backdrop& stage = engine::backdrop(); stage.sprite)
        stage.scale = uniform(viewWidth() / stage.sprite.width());
}

void RateUsRoomControler::onBack() {
    // Further calls during the fade are ignored, or they would count more skips and start more
    // fades.
    if (isBackPressed)
        return;
    if (!userData->rateDone)
        SkipRateUs();
    SaveData();
    isBackAllowed = false;
    isBackPressed = true;
    create<RoomLeaveAnim>({}, miniData->gameTag.empty() ? rm_Game : rm_Loading);
}

void RateUsCloud::onCreate() {
    setSprite("spr_RateUsCloud");
    text = GetText("settings#rateus_question");
}

void RateUsCloud::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    canvas.alignCentre();
    draw_text_outline(canvas, position(), text, Black, White, TextSize);
}

BtnRateUs::BtnRateUs(const Sprite& picture, std::string_view textKey) : buttonText(GetText(textKey)) {
    setSprite(picture);
}

void BtnRateUs::onDraw(Canvas& canvas) {
    ButtonSingleImage::onDraw(canvas);
    canvas.alignCentre();
    canvas.alpha = pressedStyle().alpha;
    draw_text_outline(canvas, captionCentre(), buttonText, Black, White, TextSize);
}

void BtnRateUsConfirm::onClick() {
    // This must come first: leaving before `rateDone` is set would count as a skip.
    ConfirmRateUs();
    LeaveRateUs();
}

void BtnRateUsCancel::onClick() {
    PlaySound(ClickSound);
    LeaveRateUs();
}

} // namespace tobrik
