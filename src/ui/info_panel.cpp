/*
 * Centres a panel in the view, draws its shade, its picture and then the derived class's content,
 * and on destruction chooses which grid opens next.
 */
#include "ui/info_panel.h"

#include "core/game_data.h"
#include "core/user_data.h"
#include "home/home.h"
#include "ui/btn_grid_close.h"
#include "ui/ui.h"

namespace tobrik {

void InfoPanel::addConfirmButton() {
    constexpr Vec2 Offset = {0, 320};
    // The offset is added to the position at the time of the call, so the panel must already be
    // centred.
    create<BtnGridClose>(position() + Offset, "spr_BtnLevelUpConfirm");
}

void InfoPanel::show() {
    gameData->silentLoad = false;
    fadeIn(false);
}

void InfoPanel::onCreate() {
    GridController::onCreate();
    moveTo(viewCentre());
    allowRoomActionButton = false;
    SetRoomActionGridComponent(false);
    SendRoomActionBehind(depth);
}

void InfoPanel::onDestroy() {
    GridController::onDestroy();
    // The level-up layout needs both its flag and rm_Game. Otherwise the flag is left as it is and
    // the previous grid reopens.
    if (userData->showPanelLevelUp && currentRoom() == rm_Game)
        SpawnGridPage(LevelUpLayout);
    else
        ReopenPreviousGrid();
}

void InfoPanel::onDraw(Canvas& canvas) {
    drawShade(canvas);
    const Vec2 size = {gridScaleX, gridScaleY};
    canvas.draw(gridSprite, position(), {.scale = size, .tint = gridColour, .alpha = opacity()});
    if (gridSprite.hasFrame(1))
        canvas.draw(gridSprite, position(), {.frame = 1, .scale = size, .alpha = opacity()});

    canvas.alignCentre();
    canvas.alpha = opacity();
    drawContent(canvas);
}

} // namespace tobrik
