/*
 * Gives a panel button its role from its id, and lets that role decide set-up, drawing and action.
 * setUp() has to run first, since the later steps read the role, limit and captions it stores. A
 * tap passes the lock checks of onPress(), then the limit and sleep checks of onClick(), and ends
 * in act(). A game's tile leaves in two steps: launch() notes the game and starts a timer, and
 * onTimer() then switches to the loading room.
 */
#include "ui/button_ui.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/room_fades.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "core/values.h"
#include "home/home.h"
#include "services/services.h"
#include "ui/grid_controller.h"
#include "ui/low_stats.h"
#include "ui/settings_actions.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

using Role = ButtonUI::Role;

// The need matters only in the rows with Role::NeedShortcut; the others leave it at its default.
struct Kind {
    std::string_view id;
    Role role;
    Need need = Need::Food;
};

// An id that is missing here keeps the role it had, by default Role::Plain, whose click just plays
// the sound and saves.
constexpr Kind Kinds[] = {
    {"BtnUISound", Role::Sound},
    {"BtnUIMusic", Role::Music},
    {"BtnUINotifications", Role::Notifications},
    {"BtnUIPrivacyPolicy", Role::PrivacyPolicy},
    {"BtnUIFacebook", Role::SocialPage},
    {"BtnUIOurGames", Role::OurGames},
    {"BtnUIGooglePlay", Role::ServiceStatus},
    {"BtnUIMiniReplay", Role::Replay},
    {"BtnUIMiniReturn", Role::Return},
    {"BtnUIEnergy", Role::Energy},
    {"BtnUIGoEat", Role::NeedShortcut, Need::Food},
    {"BtnUIGoSleep", Role::NeedShortcut, Need::Energy},
    {"BtnUIGoToilet", Role::NeedShortcut, Need::Toilet},
    {"BtnMiniGameGym", Role::GymTile},
    {"BtnMiniGameToilet", Role::ToiletTile},
};

constexpr int CaptionSize = 24;

// Keeps the game tag, which returnHome() clears, and sets no loadRoom, so the loading room is
// entered with what gameData already holds.
void replay() {
    ShowAd();
    SendAnalytics("games", "rerun", miniData->gameTag);
    RoomSwitch(rm_Loading);
}

void returnHome() {
    miniData->gameTag.clear();
    // If this gives true, neither the ad nor the switch to the home room follows from here.
    if (CheckRateUs())
        return;
    ShowAd();
    RoomSwitch(rm_Game);
}

void slideTo(Need room) {
    if (userData->roomActive != room)
        BtnRoomChange(room);
}

void shopForEnergy() {
    if (CheckIfBlocked(Block::P_BENCH))
        return;
    slideTo(Need::Respect);
    SpawnGridPage("lo_grid_bench", "page_alko2");
}

} // namespace

bool ButtonUI::setUp(const LayoutCell& cell, std::string_view layoutName) {
    // Without an id the button keeps its defaults, and the cell's limit is not taken over.
    if (itemID.empty())
        return true;
    limit = cell.limit;
    useSpriteOfId();
    if (const Kind* kind = std::ranges::find(Kinds, itemID, &Kind::id); kind != std::end(Kinds)) {
        role = kind->role;
        needID = kind->need;
    }

    switch (role) {
    case Role::GymTile:
    case Role::ToiletTile: setUpTile(cell); break;
    case Role::SocialPage: textAction = GetText("settings#fbpage"); break;
    case Role::OurGames: textAction = GetText("settings#ourgames"); break;
    case Role::ServiceStatus: updateServiceStatus(); return engine::device() != engine::DeviceKind::IOS;
    case Role::Energy: return !CheckIfBlocked(Block::P_BENCH);
    // Has to come after useSpriteOfId(), whose picture it replaces with the one the shortcuts
    // share.
    case Role::NeedShortcut: setSprite("spr_BtnNeed"); return IsNeedListed(needID, layoutName);
    default: break;
    }
    return true;
}

void ButtonUI::setUpTile(const LayoutCell& cell) {
    gameTag = cell.gametag;
    roomAction = cell.room;
    // Overrides the limit that setUp() took from the cell.
    limit = role == Role::GymTile ? "limit_gym" : "limit_toilet";
    requirement = roundToInt(string_number(cell.reqlvl));
    textAction = GetText("game-grids#" + gameTag + "_name");
    lockText = string_replace(GetText("game-grids#locked"), "{}", std::to_string(requirement));
    setFrame(string_number(cell.picon));
}

// No method of this class lifts the lock again.
void ButtonUI::lockReplay() {
    constexpr int LockedFrame = 1;
    replayLocked = true;
    setFrame(LockedFrame);
}

void ButtonUI::updateServiceStatus() {
    textAction =
        GetText("settings#gplay") + " " + GetText(gameData->gpsLogin ? "settings#gps_online" : "settings#gps_offline");
}

// The required level itself is enough: with a requirement of 5, level 4 is locked and level 5 is
// not. The default of 0 locks no level from 0 up.
bool ButtonUI::isLocked() const {
    return userData->level < requirement;
}

void ButtonUI::onPress() {
    // These checks guard the press alone; onClick() does not repeat them for code that calls it
    // directly.
    if (role != Role::ServiceStatus && !replayLocked && !isLocked())
        ItemUI::onPress();
}

void ButtonUI::onClick() {
    LogDebug("OnClick: {}.{}:{}", className(), itemID, textAction);
    if (!CheckLimit(limit))
        return;
    // While the hero sleeps, these two roles do nothing, and the tap is neither heard nor saved.
    if (userData->isSleepMode && (role == Role::Energy || role == Role::NeedShortcut))
        return;
    act();
    PlaySound(ClickSound);
    // Saving comes last, so that it follows whatever act() has changed.
    SaveData();
}

void ButtonUI::act() {
    switch (role) {
    case Role::Sound: ToggleSound(); break;
    case Role::Music: ToggleMusic(); break;
    case Role::Notifications: ToggleNotifications(); break;
    case Role::PrivacyPolicy: OpenPrivacyPolicy(); break;
    case Role::SocialPage: OpenSocialPage(); break;
    case Role::OurGames: OpenOurGames(); break;
    case Role::Replay: replay(); break;
    case Role::Return: returnHome(); break;
    case Role::Energy: shopForEnergy(); break;
    case Role::NeedShortcut:
        gameData->silentLoad = false;
        ClosePanel(false);
        // If that need's room is already active, the tap just closes the panel.
        slideTo(needID);
        break;
    case Role::GymTile:
    case Role::ToiletTile: launch(); break;
    case Role::ServiceStatus:
    case Role::Plain: break;
    }
}

void ButtonUI::launch() {
    const std::string_view kind = role == Role::GymTile ? "gym" : "toilet";
    if (roomAction.empty())
        return;
    // A tile may name a room that the game does not have. A tap on it is counted under "more" and
    // starts nothing.
    if (!engine::findRoom(roomAction)) {
        SendAnalytics("games", "more", kind);
        return;
    }

    // The scroll position has to be read now, while the panel is still open. With no panel open,
    // the earlier values stay.
    if (const GridController* panel = OpenPanel()) {
        gameData->previousGridId = panel->name;
        gameData->previousGridPos = panel->scroll.cursor();
    }
    miniData->gameTag = gameTag;
    // The run begins in the game's room. Until then the back key must find none to end.
    miniData->isPause = true;
    SendAnalytics("games", "run", gameTag);
    SendAnalytics("games", "runtotal", kind);
    create<RoomLeaveAnim>();
    // The timer runs as long as the leaving animation, so the room changes once that has played.
    arm(EnterGame, seconds(RoomLeaveAnim::TimeToLeaveRoom));
}

void ButtonUI::onTimer(int slot) {
    // Other slots must be passed on, or the base class's timers would have no effect.
    if (slot != EnterGame) {
        ItemUI::onTimer(slot);
    } else if (const std::optional<RoomId> room = engine::findRoom(roomAction)) {
        gameData->loadRoom = *room;
        gameData->loadTime = 1;
        gameData->loadBg = role == Role::GymTile ? LoadingCardKind::Gym : LoadingCardKind::Toilet;
        RoomSwitch(rm_Loading);
    }
}

void ButtonUI::drawItem(Canvas& canvas) {
    if (role == Role::NeedShortcut) {
        DrawNeedShortcut(canvas, *this, needID);
        return;
    }

    canvas.alignCentre();
    // drawTile() and drawSwitchMark() read the alpha back from the canvas, so it is set before
    // they run.
    canvas.alpha = fadedStyle().alpha;
    canvas.font = TextFont(CaptionSize);
    if (isTile()) {
        drawTile(canvas);
        return;
    }

    ItemUI::drawItem(canvas);
    switch (role) {
    case Role::Sound: drawSwitchMark(canvas, userData->soundEnabled); break;
    case Role::Music: drawSwitchMark(canvas, userData->musicEnabled); break;
    case Role::Notifications: drawSwitchMark(canvas, userData->notificationsEnabled); break;
    case Role::SocialPage: canvas.text({x + 24, y + height() / 2}, textAction); break;
    case Role::ServiceStatus: canvas.text({x, y + height() / 2}, textAction); break;
    case Role::OurGames:
        draw_text_outline(canvas, {x, y + height() - 45}, textAction, engine::Magenta, White, 40);
        break;
    default: break;
    }
}

void ButtonUI::drawSwitchMark(Canvas& canvas, bool on) const {
    // With an origin x of 50 and a height of 100, the mark lands 30 pixels right of the button's
    // position and 70 below it.
    canvas.draw("spr_BtnStatusUI", {x + sprite().origin().x - 20, y + height() / 2 + 20},
                {.frame = on ? 1 : 0, .scale = scale, .alpha = canvas.alpha});
}

void ButtonUI::drawTile(Canvas& canvas) const {
    constexpr TextStyle LockStyle = {32, rgb(53, 102, 170), White};
    // A tile without a caption is left out entirely, its shadow included.
    if (textAction.empty())
        return;

    // Has no tint, so the shadow and the lock keep their colours when a locked tile turns grey.
    const DrawStyle plain = {.scale = scale, .alpha = canvas.alpha};
    DrawStyle tile = fadedStyle();
    if (isLocked())
        tile.tint = Grey;
    canvas.draw("spr_BtnUIGameShadow", position(), plain);
    canvas.draw(sprite(), position(), tile);

    if (isLocked()) {
        canvas.draw("spr_BtnUILock", position(), plain);
        // Sits 50 pixels lower than the caption of an open tile: at a height of 200, 160 below the
        // position instead of 110.
        draw_text_outline(canvas, {x, y + height() / 2 + 60}, lockText, LockStyle);
    } else {
        draw_text_outline(canvas, {x, y + height() / 2 + 10}, textAction, style);
    }
}

} // namespace tobrik
