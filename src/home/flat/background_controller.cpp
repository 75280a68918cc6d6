/*
 * Draws the flat's backdrop from a sprite set picked by age, one frame to a room. The main menu
 * controller owns the rooms and the sliding. Drawing only reads roomOffset(), roomCurrent and
 * roomPrevious from it, and shows nothing without it.
 */
#include "home/flat/background_controller.h"

#include "core/game_data.h"
#include "core/rooms.h"
#include "core/user_data.h"
#include "home/flat/fade_controller.h"
#include "home/flat/main_menu_controller.h"

namespace tobrik {

namespace {
constexpr PerStage<const char*> RoomSets = {"spr_RoomsBaby", "spr_RoomsKid", "spr_RoomsAdult"};
constexpr PerStage<int> NightFrames = {2, 3, 5};
constexpr int KidToiletFrame = 2;
constexpr int ChristmasBenchFrame = 6;
} // namespace

Sprite BackgroundController::roomSet() {
    return RoomSets[userData->playerState];
}

int BackgroundController::frameOf(Need room) {
    // Night goes by the look, not the sleep flag, so the picture changes while the fade is black.
    if (room == Need::Energy && ShowsNight())
        return NightFrames[userData->playerState];
    if (room == Need::Toilet && userData->playerState == AgeStage::Kid)
        return KidToiletFrame;
    if (room == Need::Respect && userData->isAdult() && gameData->gameRoomXmassContent)
        return ChristmasBenchFrame;
    return indexOf(room);
}

void BackgroundController::drawFrame(Canvas& canvas, int frame, double offset) {
    if (const Sprite rooms = roomSet())
        canvas.draw(rooms, viewCentre() + Vec2(std::round(offset), FloorLift()),
                    {.frame = frame, .scale = uniform(viewWidth() / rooms.width())});
}

void BackgroundController::onDraw(Canvas& canvas) {
    const MainMenuController* flat = first<MainMenuController>();
    if (!flat)
        return;
    const double offset = flat->roomOffset();
    // The previous room stands one view width to the other side: at offset 200 in a 720 view it is
    // drawn at -520, edge to edge.
    if (offset != 0)
        drawFrame(canvas, frameOf(flat->roomPrevious), offset - std::copysign(viewWidth(), offset));
    drawFrame(canvas, frameOf(flat->roomCurrent), offset);
}

} // namespace tobrik
