#pragma once

#include "core/room_controller.h"
#include "core/vocabulary.h"

namespace tobrik {

/// Runs the home room: five rooms on a ring, which slide by under a finger or at the tap of a need button.
class MainMenuController : public RoomController {
public:
    /// Slides to a room. Refused during a slide, for the room that is shown, and while the hero sleeps.
    void BtnRoomChange(Need room);
    /// Points the guide at the next task; switches it off for good once the hero is grown up.
    void UpdateGuideControls();

    bool isSliding() const { return swipeDirection != 0; }
    /// How far right of the middle `roomCurrent` stands. `roomPrevious` fills the rest of the view.
    double roomOffset() const;

    Need roomCurrent = Need::Food; ///< The room that is shown, or being slid or dragged in.
    Need roomPrevious = Need::Food;

private:
    enum Timer { SlideFrame = FirstFreeTimer, DecideSwipe, RoomStart, GuideRefresh };
    enum class SwipeState { Idle, Pressed, Dragging };

    void onCreate() override;
    void onTimer(int slot) override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onBack() override;

    void startRoom();
    void decideSwipe();
    void followDrag();
    void endDrag(bool mayChangeRoom);
    /// -1 slides the rooms to the left.
    void slideTo(Need room, int direction);
    /// The distance in pixels is what is left to go.
    void startSlide(int direction, double distance, int frames);
    void slideFrame();
    void depart();
    void arrive();
    void snow() const;
    void drawDragOverlay(Canvas& canvas) const;
    double dragged() const { return mPos.x - swipeOrigin.x; }

    int swipeDirection = 0; ///< -1 while the rooms slide to the left, 1 to the right.
    int roomChangeStep = 0; ///< The frames of the slide still to run.
    double roomChangeStepPx = 0;
    bool slideBySwipe = false;
    bool hasDeparted = false; ///< The rooms have moved since they last came to rest.

    SwipeState swipeState = SwipeState::Idle;
    Vec2 swipeOrigin;
    Vec2 mPos;
    Vec2 mPrev;

    bool guideEnabled = false;
};

} // namespace tobrik
