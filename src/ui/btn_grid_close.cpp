/*
 * Closes the open panel on a tap, unless that panel reports a fadeEvent() or the button is cooling
 * down.
 */
#include "ui/btn_grid_close.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/sound.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

void BtnGridClose::onClick() {
    const GridController* panel = OpenPanel();
    if (!panel || panel->fadeEvent() || isCooldownActive)
        return;
    if (panel->name == LevelUpLayout)
        SaveData();
    LogDebug("BtnGridClose - Close panel");
    PlaySound(ClickSound);
    ClosePanel(gameData->silentLoad);
}

void BtnGridClose::onDraw(Canvas& canvas) {
    DrawStyle style = drawStyle();
    // The faded alpha gives way only to an open panel with forceDraw; with no panel open it
    // applies as well.
    if (const GridController* panel = OpenPanel(); !panel || !panel->forceDraw)
        style.alpha = fadedStyle().alpha;
    canvas.draw(sprite(), position(), style);
}

} // namespace tobrik
