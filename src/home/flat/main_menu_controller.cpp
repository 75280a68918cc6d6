/*
 * Moves the flat between rooms, by swipe, need button or debug key. A press waits a frame to
 * become a drag, which shows the neighbouring room beside the old one; release after a move, or a
 * button, starts a timed slide, whose end in arrive() makes the new room active and saves.
 * roomCurrent and roomPrevious change as soon as the rooms move, while userData->roomActive keeps
 * the old room until then. roomOffset() turns either kind of motion into the shift that the
 * backdrop draws with. The controller also creates other parts of the flat and keeps the guide
 * going.
 */
#include "home/flat/main_menu_controller.h"

#include "core/draw_text.h"
#include "core/focus.h"
#include "core/game_data.h"
#include "core/gating.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/particles.h"
#include "core/room_fades.h"
#include "core/save.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"
#include "hero/player.h"
#include "home/flat/background_controller.h"
#include "home/flat/btn_need.h"
#include "home/flat/display_time.h"
#include "home/flat/fade_controller.h"
#include "home/flat/sleep.h"
#include "home/home.h"
#include "home/items/inv_grid.h"
#include "home/tutorial/guide.h"
#include "services/services.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr double GuidePeriod = 0.5;
constexpr double BackdropDepth = 100;
constexpr int MaxSnowBursts = 16;

Need roomBeside(Need room, int side) {
    // The added count keeps the remainder from going negative: with five rooms, -1 from room 0
    // gives 4.
    return static_cast<Need>((indexOf(room) + side + GameData::gameRoomCount) % GameData::gameRoomCount);
}

/// The nearest room on that side of the ring which the hero's age has; the room itself if there is no other.
Need openRoomBeside(Need room, int side) {
    Need next = roomBeside(room, side);
    // Coming back to the start ends the search, so it stops even if the other rooms are blocked.
    while (next != room && CheckIfBlocked(next))
        next = roomBeside(next, side);
    return next;
}

/// Only the adult's toilet has a seat for him.
void useToilet(AnimState state) {
    if (Player* hero = first<Player>(); hero && userData->isAdult())
        hero->SetAnimation(state);
}

} // namespace

void BtnRoomChange(Need room) {
    for (MainMenuController& flat : all<MainMenuController>())
        flat.BtnRoomChange(room);
}

void MainMenuController::onCreate() {
    miniData->gameTag.clear();
    RoomController::onCreate();
    isBackAllowed = false;
    if (!userData->isAdult() && gameData->previousGridId == "lo_grid_toilet")
        gameData->previousGridId.clear();
    roomCurrent = roomPrevious = userData->roomActive;

    const Player* hero = first<Player>();
    const double heroDepth = hero ? hero->depth : 0;
    // Smaller depths lie in front: from the hero forward come the countdown, the need buttons and
    // the fade, which so covers them.
    create<BackgroundController>().depth = BackdropDepth;
    create<FadeController>().depth = heroDepth - 3;
    const double buttonsY = CreateNeedButtons(heroDepth - 2);
    create<DisplayTime>({viewCentre().x, buttonsY - 1.5 * Sprite("spr_BtnNeed").height()}).depth = heroDepth - 1;
    if (userData->isSleepMode)
        ShowSleeper();
    UpdateTimeDisplay();
    arm(RoomStart, 1);
}

void MainMenuController::onTimer(int slot) {
    switch (slot) {
    case SlideFrame: slideFrame(); break;
    case DecideSwipe: decideSwipe(); break;
    case RoomStart: startRoom(); break;
    case GuideRefresh: UpdateGuideControls(); break;
    default: RoomController::onTimer(slot);
    }
}

void MainMenuController::startRoom() {
    if (!gameData->isGridVisible) {
        // A start panel takes precedence, and the grid that was open before is then forgotten.
        if (SessionStartPanels() != StartPanel::None)
            gameData->previousGridId.clear();
        else
            ReopenPreviousGrid();
    }
    if (roomCurrent == Need::Toilet)
        useToilet(AnimState::ToiletSit);
    guideEnabled = !userData->isAdult();
    UpdateGuideControls();
}

void MainMenuController::UpdateGuideControls() {
    if (!guideEnabled)
        return;
    // Once the hero is adult, PointOutNextTask() runs one last time, and the test above stops
    // later calls.
    guideEnabled = !userData->isAdult();
    PointOutNextTask();
    arm(GuideRefresh, guideEnabled ? seconds(GuidePeriod) : 0);
}

void MainMenuController::onBack() {
    if (!exists<RoomLeaveAnim>())
        RoomController::onBack();
}

void MainMenuController::onGlobalPress() {
    if (!isSliding() && !userData->isSleepMode && !instanceAt<InvGrid>(input().pointer())) {
        swipeState = SwipeState::Pressed;
        // By the next frame it is known whether a button has taken the press.
        arm(DecideSwipe, 1);
    }
    UpdateGuideControls();
}

void MainMenuController::onGlobalRelease() {
    if (swipeState != SwipeState::Idle)
        arm(DecideSwipe, 1);
}

void MainMenuController::decideSwipe() {
    // A press taken by a control or made under a panel does not become a drag; the same test at
    // release decides whether the room may change.
    const bool isFree = !FocusCheck() && !gameData->isGridVisible;
    if (swipeState == SwipeState::Dragging) {
        endDrag(isFree);
    } else if (swipeState == SwipeState::Pressed && isFree) {
        swipeState = SwipeState::Dragging;
        swipeOrigin = mPos = mPrev = input().pointer();
        roomPrevious = roomCurrent;
        return;
    }
    swipeState = SwipeState::Idle;
}

void MainMenuController::onStep() {
    RoomController::onStep();
    if (swipeState == SwipeState::Dragging)
        followDrag();
    if (gameData->gameRoomXmassContent && userData->roomActive == Need::Respect)
        snow();
    // The keys go on round the ring: from the bench the right arrow slides on to the kitchen, not back across.
    if (isDebugMode && input().keyHeld(Key::Right))
        slideTo(roomBeside(roomCurrent, 1), -1);
    if (isDebugMode && input().keyHeld(Key::Left))
        slideTo(roomBeside(roomCurrent, -1), 1);
}

void MainMenuController::followDrag() {
    mPrev = std::exchange(mPos, input().pointer());
    if (dragged() == 0) {
        roomCurrent = roomPrevious;
        return;
    }
    // The neighbour is reckoned from the room where the drag began, so turning the finger round in
    // mid-drag brings in the room on the other side.
    roomCurrent = openRoomBeside(roomPrevious, dragged() > 0 ? -1 : 1);
    depart();
}

void MainMenuController::endDrag(bool mayChangeRoom) {
    const double distance = std::min(std::abs(dragged()), viewWidth());
    const int direction = dragged() > 0 ? 1 : -1;
    const int frames = std::max(1, roundToInt(timeManager->roomAnimTime / 2.0));
    slideBySwipe = distance > 0;

    if (distance == 0) {
        // The finger came back to its start, so there is nothing to slide, but arrive() must still
        // undo depart().
        if (hasDeparted)
            arrive();
    } else if (mayChangeRoom && distance >= timeManager->swipeActionMargin && roomCurrent != roomPrevious) {
        CloseInventoryGrid();
        // In a view of 720, a drag of 300 to the right leaves 420 to go. The slide thus begins at
        // offset -420, just where the drag had the room.
        startSlide(direction, viewWidth() - distance, frames);
    } else {
        // Swapped, the starting room is the current one again and slides back over the dragged
        // distance.
        std::swap(roomCurrent, roomPrevious);
        startSlide(-direction, distance, frames);
    }
}

void MainMenuController::BtnRoomChange(Need room) {
    // A room later in the order comes in from the right, moving left; rooms between the two are
    // not passed.
    slideTo(room, roomCurrent < room ? -1 : 1);
}

void MainMenuController::slideTo(Need room, int direction) {
    if (isSliding()) {
        LogDebug("RoomChange prevented - previous room transition still in progress");
    } else if (room == roomCurrent) {
        LogDebug("RoomChange prevented - room is already active");
    } else if (userData->isSleepMode) {
        LogDebug("RoomChange prevented - sleep mode is active");
    } else {
        CloseInventoryGrid();
        UpdateTimeDisplay();
        SendAnalytics("ui", "room", "switch_button");
        swipeState = SwipeState::Idle;
        // Must precede depart(), which looks at roomPrevious to get the hero off the toilet.
        roomPrevious = std::exchange(roomCurrent, room);
        startSlide(direction, viewWidth(), std::max(1, timeManager->roomAnimTime));
        depart();
    }
}

void MainMenuController::startSlide(int direction, double distance, int frames) {
    swipeDirection = direction;
    roomChangeStep = frames;
    // frames must be at least 1, as the callers ensure. 720 pixels in 20 frames move 36 at a time.
    roomChangeStepPx = distance / frames;
    arm(SlideFrame, 1);
}

void MainMenuController::slideFrame() {
    if (roomChangeStep > 0) {
        --roomChangeStep;
        arm(SlideFrame, 1);
        return;
    }
    if (std::exchange(slideBySwipe, false))
        SendAnalytics("ui", "room", "switch_swipe");
    swipeDirection = 0;
    arrive();
}

void MainMenuController::depart() {
    hasDeparted = true;
    HidePlayerShadow();
    if (roomPrevious == Need::Toilet)
        useToilet(AnimState::ToiletStand);
}

void MainMenuController::arrive() {
    hasDeparted = false;
    // Has to be set first: BtnNeedHighlight() compares the buttons with it, and the save should
    // hold the new room.
    userData->roomActive = roomCurrent;
    if (roomCurrent == Need::Toilet)
        useToilet(AnimState::ToiletSit);
    BtnNeedHighlight();
    ShowPlayerShadow();
    SaveData();
}

double MainMenuController::roomOffset() const {
    // A slide counts down to 0: direction -1 with 20 steps of 36 left gives 720, a whole view to
    // the right.
    if (isSliding())
        return -swipeDirection * roomChangeStep * roomChangeStepPx;
    if (swipeState != SwipeState::Dragging || dragged() == 0)
        return 0;
    // Dragged 100 to the right in a 720 view, the new room is at -620, and the backdrop puts the
    // old one at 100, moving with the finger.
    return std::clamp(dragged(), -viewWidth(), viewWidth()) - std::copysign(viewWidth(), dragged());
}

void MainMenuController::snow() const {
    // Limits the generators alive at once, since this can run on every step.
    if (count<ParticleGen>() >= MaxSnowBursts)
        return;
    for (int flakes = randomInt(0, 5); flakes > 0; --flakes)
        particle_create(Burst::Snowflake, {randomReal(0, viewWidth()), randomReal(0, viewHeight())}, depth - 10);
}

void MainMenuController::onDraw(Canvas& canvas) {
    RoomController::onDraw(canvas);
    if (isDebugMode && swipeState == SwipeState::Dragging)
        drawDragOverlay(canvas);
}

void MainMenuController::drawDragOverlay(Canvas& canvas) const {
    canvas.colour = engine::Red;
    canvas.line(swipeOrigin, mPos, 2);
    for (const Vec2 point : {swipeOrigin, mPos, mPrev})
        canvas.strokeRect(Rect::around(point, uniform(40)));
    for (const int side : {-1, 1}) {
        const double margin = swipeOrigin.x + side * timeManager->swipeActionMargin;
        canvas.strokeCircle({margin, swipeOrigin.y}, 20);
        canvas.line({margin, 0}, {margin, viewHeight()});
    }
    canvas.alignCentre();
    // V is the distance between the last two pointer positions, d that from the start of the drag.
    draw_text_outline(canvas, mPos - Vec2(0, 40), fmt::format("V= {:.0f} px", (mPos - mPrev).length()), Black, White,
                      16);
    draw_text_outline(canvas, mPos + Vec2(0, 40), fmt::format("d= {:.0f} px", (mPos - swipeOrigin).length()), Black,
                      White, 16);
}

} // namespace tobrik
