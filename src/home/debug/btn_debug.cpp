/*
 * Gives each developer's button its look and carries out its action. The code given at
 * construction finds the caption and tint in Actions, and on a click it picks the effect in
 * perform(), so a new action needs an entry in both. A click normally ends with a save and a
 * refresh of the need buttons, while a wipe restarts the game instead. Going to another room is
 * put off by a timer until the leaving animation is over.
 */
#include "home/debug/btn_debug.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/room_fades.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "home/debug/debug_room.h"
#include "home/drawing.h"
#include "home/home.h"
#include "home/progress/experience.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr double ButtonScaleY = 0.6;
constexpr double SwipeMarginStep = 0.05;
constexpr double NeedStep = 0.05;
constexpr int CashGift = 100'000;
constexpr int ReturnToGame = 267;

constexpr Colour NoTint = White;
constexpr Colour Red = rgb(0xFF0000);
constexpr Colour Yellow = rgb(0xFFFF00);
constexpr Colour Green = rgb(0x00FF00);
constexpr Colour Purple = rgb(0x800080);
constexpr Colour Magenta = rgb(0xFF00FF);
constexpr Colour Cyan = rgb(0x00FFFF);
constexpr Colour Olive = rgb(0x808000);

// Holds only the look of an action; its effect is in perform(), under the same code. The codes may
// have gaps, as the row is found by searching and not by position.
struct Action {
    int code;
    const char* caption;
    Colour tint;
};

// clang-format off
constexpr Action Actions[] = {
    {0, "TOGGLE#DEBUG MODE", NoTint}, {1, "RUDAZU DUZODIZAV", NoTint},
    {2, "SWIPE#--", NoTint}, {3, "SWIPE#++", NoTint},
    {200, "FOOD#MIN", Red}, {201, "ENERGY#MIN", Red}, {202, "GYM#MIN", Red}, {203, "TOILET#MIN", Red},
    {204, "BENCH#MIN", Red},
    {205, "FOOD#-5%", Orange}, {206, "ENERGY#-5%", Orange}, {207, "GYM#-5%", Orange}, {208, "TOILET#-5%", Orange},
    {209, "BENCH#-5%", Orange},
    {210, "FOOD#+5%", Yellow}, {211, "ENERGY#+5%", Yellow}, {212, "GYM#+5%", Yellow}, {213, "TOILET#+5%", Yellow},
    {214, "BENCH#+5%", Yellow},
    {215, "FOOD#MAX", Green}, {216, "ENERGY#MAX", Green}, {217, "GYM#MAX", Green}, {218, "TOILET#MAX", Green},
    {219, "BENCH#MAX", Green},
    {220, "ALL#MIN", Red}, {221, "ALL#-5%", Orange}, {222, "CASH#NULL", Yellow}, {223, "LVL#MIN", Purple},
    {224, "LVL#-1", Purple}, {225, "ALL#MAX", Green}, {226, "ALL#+5%", Yellow}, {227, "CASH#+100K", Yellow},
    {228, "LVL#MAX", Magenta}, {229, "LVL#+1", Magenta}, {230, "ALL#50%", Yellow},
    {231, "SHIFT -1H#LAST CHECK", Magenta}, {232, "CHECK#TIMERS", Cyan}, {233, "TIME#-10 MIN", Red},
    {234, "TIME#-60 MIN", Red}, {235, "SHOW GAME#INTRO", Cyan}, {236, "SHIFT +1H#LAST CHECK", Magenta},
    {237, "RESET#TIMERS", Red}, {238, "TIME#+10 MIN", Green}, {239, "TIME#+60 MIN", Green},
    {240, "WIPE ALL#DATA", Red}, {244, "DAILY#-- DAY", Red}, {249, "DAILY#++ DAY", Green},
    {254, "FIRSTDAILY#-- DAY", Red}, {259, "FIRSTDAILY#++ DAY", Green},
    {255, "BACK#COL--", NoTint}, {256, "FRONT#COL--", NoTint}, {257, "RM_BACK#--", NoTint},
    {258, "OUTLINE#TOGGLE", Cyan}, {260, "BACK#COL++", NoTint}, {261, "FRONT#COL++", NoTint},
    {262, "RM_BACK#++", NoTint}, {263, "FONT#SIZE", NoTint}, {ReturnToGame, "= RETURN TO GAME =", Olive},
};
// clang-format on

void forEachNeed(const std::function<void(Need)>& change) {
    for (const Need need : AllNeeds)
        change(need);
}

void addShare(Need need, double share) {
    // The share is of the need's own maximum, and a negative one takes away: -0.05 of a maximum of
    // 200 is -10.
    AddNeed(need, share * userData->needsMax[need]);
}

void goToLevel(int level) {
    AdvancePlayerLevel(level);
    UpdatePlayerAge();
}

// Without a debug room controller the action is dropped, so the codes that change that room have
// no effect elsewhere.
void withController(const std::function<void(DebugRoomController&)>& act) {
    if (DebugRoomController* controller = first<DebugRoomController>())
        act(*controller);
}

} // namespace

void BtnDebug::onCreate() {
    setSprite("spr_BtnDebug");
    ButtonSingleImage::onCreate();
    scale.y = ButtonScaleY;
    // Comes last, because the return button replaces the scale set above.
    setCaption();
}

void BtnDebug::setCaption() {
    const auto action = std::ranges::find(Actions, debugAction, &Action::code);
    // The debug room makes a button for every code in a run, and those without a row in the table
    // remove themselves here. Code 241 is one, and its place in the grid stays empty.
    if (action == std::end(Actions))
        return destroy();
    buttonText = action->caption;
    tint = action->tint;
    // The debug room gives code 267 slot 67, in the middle of five columns. The codes on either
    // side, 265, 266, 268 and 269, have no action, so the row is free for a button four times as
    // wide.
    if (debugAction == ReturnToGame) {
        constexpr double Widen = 4;
        constexpr double Heighten = 0.8;
        constexpr double Lift = 0.19;
        scale = {Widen * scale.x, Heighten};
        y -= Lift * sprite().height();
    }
}

bool BtnDebug::isLive() const {
    return debugAction == ToggleDebugMode || isDebugMode;
}

void BtnDebug::onPress() {
    // Stricter than isLive(): while the grid is visible only the switch claims the press, and the
    // other buttons leave it alone.
    if (debugAction == ToggleDebugMode || (isDebugMode && !gameData->isGridVisible))
        claimPress(true);
}

void BtnDebug::onClick() {
    // With debug mode off the buttons are still there, only not drawn, so a click that reaches one
    // has to be dropped here.
    if (!isLive())
        return;
    PlaySound(ClickSound);
    // Returns before SaveData, which would write the removed file again.
    if (debugAction == 240 && engine::fileExists(SaveFile()))
        return wipe();
    perform();
    SaveData();
    // Runs whatever the action was, so that the need buttons follow any change made by perform().
    UpdateBtnNeed();
}

void BtnDebug::perform() {
    const int code = debugAction;
    // These twenty codes are four changes of five needs each: the quotient by 5 picks the change
    // and the remainder the need. Code 212 gives 12, so 12 / 5 = 2 adds a step and 12 % 5 = 2 is
    // the need numbered 2. The captions are true only as long as Need numbers them in the same
    // order: food, energy, gym, toilet, bench.
    if (code >= 200 && code < 220) {
        const Need need = static_cast<Need>((code - 200) % 5);
        switch ((code - 200) / 5) {
        case 0: SetNeed(need, 0); break;
        case 1: addShare(need, -NeedStep); break;
        case 2: addShare(need, NeedStep); break;
        case 3: SetNeed(need, userData->needsMax[need]); break;
        }
        return;
    }

    // A reference, so that cases 231 and 236 move the stamp in timeManager and not a copy.
    Stamps& stamps = timeManager->timer;
    switch (code) {
    case ToggleDebugMode: isDebugMode = !isDebugMode; break;
    case 1: leaveFor("rm_Debug"); break;
    case 2:
    case 3:
        // The value is a share of the room's width, and the margin is worked out from it again
        // after each step. In a room 720 wide, going from 0.20 to 0.25 takes the margin from 144
        // to 180.
        timeManager->swipeActionMarginValue += code == 2 ? -SwipeMarginStep : SwipeMarginStep;
        timeManager->swipeActionMargin = RoomSize.x * timeManager->swipeActionMarginValue;
        break;
    case 220: forEachNeed([](Need need) { SetNeed(need, 0); }); break;
    case 221: forEachNeed([](Need need) { addShare(need, -NeedStep); }); break;
    case 222: userData->money = 0; break;
    case 223:
        // The level is written first, so that goToLevel is asked for the very next one: from 0 to
        // 1 here, and from the cap to one above it in case 228.
        userData->level = 0;
        goToLevel(1);
        break;
    case 224: goToLevel(userData->level - 1); break;
    case 225: forEachNeed([](Need need) { SetNeed(need, userData->needsMax[need]); }); break;
    case 226: forEachNeed([](Need need) { addShare(need, NeedStep); }); break;
    case 227: AddMoney(CashGift); break;
    case 228:
        userData->level = gameData->lvlCap;
        goToLevel(gameData->lvlCap + 1);
        break;
    case 229:
        goToLevel(userData->level + 1);
        // Turning the mode off in the game's room also hides the buttons, since onDraw needs it.
        if (currentRoom() == rm_Game)
            isDebugMode = false;
        break;
    case 230: forEachNeed([](Need need) { SetNeed(need, userData->needsMax[need] / 2); }); break;
    // Moves the stamp alone; the check itself is run by case 232.
    case 231: stamps.last_timecheck -= SecondsPerHour; break;
    case 232: CheckTimers(); break;
    case 233: ModTriggers(-10 * SecondsPerMinute); break;
    case 234: ModTriggers(-SecondsPerHour); break;
    case 235:
        // These are set before leaving, so that they are in place when rm_Loading opens.
        gameData->loadRoom = rm_Game;
        gameData->loadBg = LoadingCardKind::Intro;
        miniData->gameTag = "";
        leaveFor("rm_Loading");
        break;
    case 236: stamps.last_timecheck += SecondsPerHour; break;
    case 237: ResetTimers(); break;
    case 238: ModTriggers(10 * SecondsPerMinute); break;
    case 239: ModTriggers(SecondsPerHour); break;
    case 244: ModDailyTimer(-1); break;
    case 249: ModDailyTimer(1); break;
    case 254: ModDailyTimer(-1, true); break;
    case 259: ModDailyTimer(1, true); break;
    case 255: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Back, -1); }); break;
    case 256: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Front, -1); }); break;
    case 257: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Room, -1); }); break;
    case 258: gameData->drawTextOutline = !gameData->drawTextOutline; break;
    case 260: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Back, 1); }); break;
    case 261: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Front, 1); }); break;
    case 262: withController([](auto& room) { room.stepColour(DebugRoomController::ColourSlot::Room, 1); }); break;
    case 263: withController([](auto& room) { room.nextFontSize(); }); break;
    case ReturnToGame: withController([](auto& room) { room.goBack(); }); break;
    }
}

// Only starts the way out. The timer runs as long as the animation, and onTimer then makes the
// switch, so the save in onClick is done while the old room is still up.
void BtnDebug::leaveFor(std::string room) {
    create<RoomLeaveAnim>();
    buttonRoom = std::move(room);
    arm(Leave, seconds(RoomLeaveAnim::TimeToLeaveRoom));
}

void BtnDebug::wipe() {
    LogDebug("BtnDebug - wiping the save file and starting again");
    // Has to go before the restart, or the game would start again from the old save.
    engine::removeFile(SaveFile());
    // Achievements are kept by the game service and not in the save file, so removing the file
    // doesn't clear them.
    if (engine::device() == engine::DeviceKind::IOS)
        engine::services().gameService.resetAchievements();
    engine::restartGame();
}

void BtnDebug::onTimer(int slot) {
    if (slot != Leave)
        return ButtonSingleImage::onTimer(slot);
    // A name that matches no room gives nothing, and the current room stays.
    if (const std::optional<RoomId> room = engine::findRoom(buttonRoom))
        RoomSwitch(*room);
}

void BtnDebug::onDraw(Canvas& canvas) {
    // The same two conditions as in onPress, so that a button is drawn just when it can be
    // pressed. The switch differs: it still takes a press when it isn't drawn.
    if (!isDebugMode || gameData->isGridVisible)
        return;
    ButtonSingleImage::onDraw(canvas);
    canvas.alignCentre();
    draw_text_outline(canvas, position(), buttonText, Black, White, 16);
}

} // namespace tobrik
