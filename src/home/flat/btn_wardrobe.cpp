/*
 * Guards the way to the wardrobe by level and leaves the room after an animation. refreshLock()
 * stores the lock that presses and drawing go by, so it has to run again when the level changes. A
 * click only starts the leaving; the room switch comes from the timer.
 */
#include "home/flat/btn_wardrobe.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/room_fades.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "home/home.h"
#include "services/services.h"

namespace tobrik {

namespace {
constexpr Colour lockCol = rgb(43, 67, 81);
enum Frame { Open, Locked };
} // namespace

void BtnWardrobe::onCreate() {
    setSprite("spr_BtnWardrobe");
    ButtonSingleImage::onCreate();
    ResolutionPosFix(*this, HAlign::Right, VAlign::Bottom);
    setBlock(Block::W_CLOTHES);
    refreshLock();
}

void BtnWardrobe::refreshLock() {
    // Reaching the required level is enough: at a requirement of 5, level 4 is locked and 5 is
    // open.
    locked = userData->level < gameData->wardrobeRequirement;
    setFrame(locked ? Locked : Open);
}

void BtnWardrobe::onPress() {
    if (!locked)
        ButtonSingleImage::onPress();
}

void BtnWardrobe::onClick() {
    PlaySound(ClickSound);
    create<RoomLeaveAnim>();
    // The switch waits until the animation has had its time to play.
    arm(Leave, seconds(RoomLeaveAnim::TimeToLeaveRoom));
    SaveData();
}

void BtnWardrobe::onTimer(int slot) {
    if (slot != Leave)
        return ButtonSingleImage::onTimer(slot);
    SendAnalytics("ui", "room", "wardrobe");
    RoomSwitch(rm_Wardrobe);
}

void BtnWardrobe::onDraw(Canvas& canvas) {
    ButtonSingleImage::onDraw(canvas);
    if (isBlocked || !locked)
        return;
    canvas.draw("spr_BtnWardrobeLock", position());
    canvas.alignCentre();
    draw_text_outline(canvas, {x, y + 35}, LevelText(gameData->wardrobeRequirement), White, lockCol, 32);
}

} // namespace tobrik
