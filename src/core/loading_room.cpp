/*
 * Runs the stop between two rooms. SwitchThroughLoading leaves the target, card and time in
 * gameData, where onCreate picks them up, and the Progress timer then fills the bar step by step.
 * Once it is full, proceed arms StartLeaving, which starts the leaving animation and arms
 * SwitchRoom for the change itself.
 */
#include "core/loading_room.h"

#include "core/game_card.h"
#include "core/intro_card.h"
#include "core/mini_data.h"
#include "core/room_fades.h"
#include "core/sound.h"

namespace tobrik {

void SwitchThroughLoading(RoomId room, LoadingCardKind card, double loadTime) {
    gameData->loadRoom = room;
    gameData->loadBg = card;
    gameData->loadTime = loadTime;
    RoomSwitch(rm_Loading);
}

void LoadingRoomController::onCreate() {
    PrepareScreen();
    create<RoomEnterAnim>();
    arm(FadeInOver, seconds(RoomEnterAnim::TimeToLeaveRoom));

    loadBg = gameData->loadBg;
    // A target that doesn't exist leads to rm_Game instead.
    loadRoom = engine::roomExists(gameData->loadRoom) ? gameData->loadRoom : rm_Game;
    // A load of 50 timer steps moves the bar by 2 a step. The floor of 1 lets a time of zero fill
    // it in one step, without a division by zero.
    loadSpeed = LoadingCard::loadTarget / std::max(seconds(gameData->loadTime), 1.0);
    arm(Progress, 1);

    if (loadBg == LoadingCardKind::Intro) {
        card = std::make_unique<IntroCard>();
    } else {
        card = std::make_unique<GameCard>(loadBg, miniData->gameTag);
        // Music that is already playing goes on without a restart.
        if (!audio().isPlaying(MainTheme))
            PlayMusic(MainTheme, true);
    }
}

void LoadingRoomController::onTimer(int slot) {
    switch (slot) {
    case FadeInOver: destroyAll<RoomEnterAnim>(); break;
    case Progress: advanceBar(); break;
    case StartLeaving:
        // Back may have started its own leaving animation since this timer was armed; then that
        // one stands.
        if (!exists<RoomLeaveAnim>()) {
            create<RoomLeaveAnim>();
            arm(SwitchRoom, seconds(RoomLeaveAnim::TimeToSwitch));
        }
        break;
    case SwitchRoom:
        audio().stopAll();
        RoomSwitch(loadRoom);
        break;
    }
}

void LoadingRoomController::advanceBar() {
    // The sum of the steps can fall a rounding error short, which must not cost another frame.
    constexpr double Slack = 1e-9;
    loadCur += loadSpeed;
    if (loadCur < LoadingCard::loadTarget - Slack) {
        arm(Progress, 1);
        return;
    }
    loadCur = LoadingCard::loadTarget;
    loaded = true;
    PlaySound(ClickSound);
    if (loadBg == LoadingCardKind::Intro)
        proceed();
}

void LoadingRoomController::proceed() {
    // Presses do nothing until the bar is full, or once the leaving animation exists.
    if (!loaded || exists<RoomLeaveAnim>())
        return;
    PlaySound(ClickSound);
    arm(StartLeaving, 1);
}

void LoadingRoomController::onKeyPress(Key key) {
    if (key == Key::Space) {
        proceed();
    } else if (key == Key::Back && loadBg != LoadingCardKind::Intro && !exists<RoomLeaveAnim>()) {
        // Back works while the bar is still filling. The bar runs on, but proceed does nothing as
        // long as this animation exists. Clearing the tag means that miniData no longer counts a
        // game as running.
        create<RoomLeaveAnim>({}, rm_Game);
        miniData->gameTag.clear();
    }
}

} // namespace tobrik
