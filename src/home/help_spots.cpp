/*
 * Answers the help overlay's questions about the home's controls: where one stands, how to draw
 * them through the dark sheet, and whether the inventory or a sleep fade is in the way. It keeps
 * no state; each call looks up the live instances, so a control that isn't in the room simply
 * gives no position and draws nothing. Positions and holes are worked out separately, and a new
 * control needs an entry in both HelpControlPosition and DrawHelpHoles.
 */
#include "core/user_data.h"
#include "hero/character_buttons.h"
#include "hero/hero.h"
#include "hero/level_status.h"
#include "hero/player.h"
#include "home/flat/btn_photo.h"
#include "home/flat/btn_room_action.h"
#include "home/flat/btn_wardrobe.h"
#include "home/flat/display_time.h"
#include "home/flat/fade_controller.h"
#include "home/home.h"
#include "home/items/inv_grid.h"
#include "home/items/inv_grid_item.h"
#include "home/progress/label_character.h"
#include "home/shop/label_cash.h"
#include "home/tutorial/btn_skip_tutorial.h"

// Where the help overlay finds the controls that it explains, in the home and the character rooms.
namespace tobrik {

namespace {

/// A blocked control isn't seen, so nothing points at it.
template <typename T>
std::optional<Vec2> placeOf() {
    const T* control = first<T>();
    if (!control)
        return std::nullopt;
    // The test is compiled in for types derived from ButtonSingleImage; for others, such as a
    // label without isBlocked, being in the room is enough.
    if constexpr (std::is_base_of_v<ButtonSingleImage, T>)
        if (control->isBlocked)
            return std::nullopt;
    return control->position();
}

template <typename T>
void drawUnlessBlocked(Canvas& canvas) {
    for (const T& control : all<T>())
        if (!control.isBlocked)
            control.drawSelf(canvas);
}

/// The inventory's topmost item that is not scrolled above the panel, and its way to the shop.
void drawInventoryHoles(Canvas& canvas) {
    const InvGrid* panel = first<InvGrid>();
    if (!panel)
        return;
    const InvGridItem* topmost = nullptr;
    // Shortcuts are drawn at once, while the items are compared by their top edge. With the
    // panel's top at 50 and items at -20, 90 and 180, the one at 90 is drawn, as the first is
    // scrolled out above.
    for (const InvGridItem& entry : all<InvGridItem>()) {
        if (entry.isShortcut())
            entry.InvGridItemDraw(canvas);
        else if (entry.y > panel->bounds().top && (!topmost || entry.y < topmost->y))
            topmost = &entry;
    }
    // An inventory without a fitting item leaves this null, and just the shortcut shows.
    if (topmost)
        topmost->InvGridItemDraw(canvas);
}

} // namespace

std::optional<Vec2> HelpControlPosition(HelpControl control) {
    // There is no default case, so a compiler that checks enum switches can point out a control
    // that was added without a line here.
    switch (control) {
    case HelpControl::Wardrobe: return placeOf<BtnWardrobe>();
    case HelpControl::SkipTutorial: return placeOf<BtnSkipTutorial>();
    case HelpControl::Photo: return placeOf<BtnPhoto>();
    case HelpControl::RoomAction: return placeOf<BtnRoomAction>();
    case HelpControl::Cash: return placeOf<LabelCash>();
    case HelpControl::LevelStatus: return placeOf<LevelStatus>();
    case HelpControl::Settings: return placeOf<BtnSettings>();
    case HelpControl::Hero: return placeOf<Player>();
    case HelpControl::Countdown: return placeOf<DisplayTime>();
    }
    return std::nullopt;
}

void DrawHelpHoles(Canvas& canvas) {
    const bool drawerOpen = IsStatsDrawerOpen();

    for (const BtnRoomAction& button : all<BtnRoomAction>())
        button.drawSelf(canvas);
    drawUnlessBlocked<BtnWardrobe>(canvas);
    drawUnlessBlocked<BtnSettings>(canvas);
    for (const BtnSkipTutorial& box : all<BtnSkipTutorial>())
        box.drawBox(canvas);
    if (userData->isAdult())
        for (const LabelCharacter& pane : all<LabelCharacter>())
            pane.drawSelf(canvas);
    drawUnlessBlocked<LabelCash>(canvas);
    drawUnlessBlocked<BtnPhoto>(canvas);
    // The arrows, and the countdowns further down, are left out while the stats drawer is open.
    if (!drawerOpen)
        for (const LevelStatusArrow& arrow : all<LevelStatusArrow>())
            arrow.drawSelf(canvas);
    // The whole bar shows through, so that its level and experience read in full.
    for (const LevelStatus& bar : all<LevelStatus>())
        bar.drawSelf(canvas);
    if (!drawerOpen)
        for (const DisplayTime& countdown : all<DisplayTime>())
            countdown.TimersDraw(canvas);
    drawInventoryHoles(canvas);
    DrawWardrobeHelpHoles(canvas);
}

bool IsInventoryOpen() {
    return exists<InvGrid>();
}

bool IsSleepFading() {
    // Of several fades the one nearest the middle of the view answers; without one, the hero
    // counts as not fading.
    const FadeController* fade = nearest<FadeController>(viewCentre());
    return fade && fade->isFading();
}

} // namespace tobrik
