/*
 * Photographs the hero by painting the scene into a sprite through a drawing function of its own,
 * which leaves the controls out. The room, the hero's age and the sleep flag decide what is
 * painted and where the square lies. The result goes to the photo ring for saving, then into
 * `gameData`, and the photo panel is opened last, when both are done.
 */
#include "services/snapshot.h"

#include "core/game_data.h"
#include "core/room_fades.h"
#include "core/user_data.h"
#include "hero/player.h"
#include "hero/player_sleep.h"
#include "home/flat/background_controller.h"
#include "services/photo_panel.h"
#include "services/photo_ring.h"
#include "services/services.h"

namespace tobrik {

namespace {

constexpr double PhotoSide = 0.8; ///< As a share of the screen's width.

// How far below the middle of the screen the hero is, as a share of its height.
constexpr PerStage<double> AwakeShift = {0.1, 0.1, -0.05};
constexpr PerStage<double> AsleepShift = {-0.1, 0.04, 0.06};
constexpr double CharacterRoomShift = -0.1;
constexpr double WardrobeShift = -0.2;

// Only an adult has a framing of its own in these rooms; younger heroes keep the shift of their
// age there.
bool IsAdultIn(RoomId room) {
    return userData->isAdult() && currentRoom() == room;
}

void DrawFlat(Canvas& canvas) {
    // In sleep mode the Energy room is painted, whichever room is marked as active.
    const Need room = userData->isSleepMode ? Need::Energy : userData->roomActive;
    // The bench is photographed without its Christmas dress.
    BackgroundController::drawFrame(canvas,
                                    room == Need::Respect ? indexOf(room) : BackgroundController::frameOf(room));
}

/// The room and the hero, without the controls.
void DrawSnapshot(Canvas& canvas) {
    const bool isHome = currentRoom() == rm_Game;
    if (isHome)
        DrawFlat(canvas);
    else
        canvas.draw(engine::backdrop().sprite, viewCentre() + engine::backdrop().offset,
                    {.scale = engine::backdrop().scale});

    // The sleeping figure is drawn only at home; in other rooms `Player` is drawn even in sleep
    // mode.
    if (isHome && userData->isSleepMode) {
        for (const PlayerSleep& sleeper : all<PlayerSleep>())
            sleeper.DrawPlayerSleep(canvas);
    } else {
        for (const Player& player : all<Player>())
            player.DrawPlayer(canvas);
    }
}

std::string Subject() {
    constexpr PerStage<const char*> Ages = {"baby_", "kid_", "adult_"};
    // The wardrobe is tested first, so an adult there gives "adult_wardrobe" even in sleep mode. A
    // sleeping baby gives "baby_sleep".
    const char* state = IsAdultIn(rm_Wardrobe) ? "wardrobe" : userData->isSleepMode ? "sleep" : "idle";
    return std::string(Ages[userData->playerState]) + state;
}

} // namespace

Rect PhotoArea() {
    const double shift = IsAdultIn(rm_Character) ? CharacterRoomShift
                         : IsAdultIn(rm_Wardrobe)
                             ? WardrobeShift
                             : (userData->isSleepMode ? AsleepShift : AwakeShift)[userData->playerState];
    // In a view of 1000 by 2000 the square is 800 wide. For a baby awake, the shift of 0.1 puts
    // its centre 200 below the middle.
    return Rect::around(viewCentre() + Vec2{0, shift * viewHeight()}, uniform(PhotoSide * viewWidth()));
}

void CreateSnapshot() {
    auto& flash = create<RoomEnterAnim>();
    flash.Color = White;
    flash.AnimationSpeed = 1;

    Sprite photo = engine::paintSprite(PhotoArea(), DrawSnapshot);
    const auto name = StoreSnapshot(photo);
    photo.setOrigin(photo.size() / 2);
    // If the save failed, name and picture are both emptied, so nothing of an earlier photo stays
    // behind. The panel opens in either case.
    gameData->lastPhotoPath = name.value_or("");
    gameData->lastPhotoImg = name ? photo : Sprite();

    SendAnalytics("photo", "create", "img");
    SendAnalytics("photo", "src", Subject());
    create<PhotoPanel>();
}

} // namespace tobrik
