/*
 * Puts the score label and the end button on a game's screen; the label draws what the game writes
 * into it, and a click on the button ends the run.
 */
#include "minigames/run_controls.h"

#include "core/draw_text.h"
#include "core/texts.h"
#include "minigames/minigames.h"

namespace tobrik {

Handle<MiniScore> MiniGame_CreateControls(const Instance& controller) {
    // The close button's sprite size serves as the margin for both, so label and button sit level.
    const Vec2 margin = Sprite("spr_BtnGridClose").size();
    create<BtnMiniEnd>({viewWidth() - margin.x, margin.y}, controller.depth - 100);
    MiniScore& label = create<MiniScore>(margin);
    label.depth = controller.depth - 10;
    return label;
}

void BtnMiniEnd::onCreate() {
    setSprite("spr_BtnMiniEnd");
    ButtonSingleImage::onCreate();
}

void BtnMiniEnd::onClick() {
    MiniGame_DataEnd();
}

void MiniScore::onCreate() {
    txtLabel = GetText("mini-end#Score") + " ";
}

void MiniScore::onDraw(Canvas& canvas) {
    // A set score, even 0, goes before the description.
    const std::string text = txtScore ? txtLabel + std::to_string(*txtScore) : txtDescription;
    if (text.empty())
        return;
    canvas.align(txtHalign, txtValign);
    draw_text_outline(canvas, position(), text, colBack, colFront, fntSize);
}

} // namespace tobrik
