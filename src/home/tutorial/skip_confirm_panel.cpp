/*
 * Builds the question with its two buttons and turns a yes into the start of the skip. Either
 * button closes the panel through BtnGridClose::onClick(); yes then goes on to SkipTutorial with
 * LeaveRoom, so the data stays untouched at this point.
 */
#include "home/tutorial/skip_confirm_panel.h"

#include "core/draw_text.h"
#include "core/texts.h"
#include "home/drawing.h"
#include "home/home.h"
#include "ui/ui.h"

namespace tobrik {

void SkipConfirmPanel::onCreate() {
    InfoPanel::onCreate();
    gridColour = engine::Cyan;
    shadeAlpha = 0.75;
    // The no comes first, which makes it the one that the back key presses.
    create<SkipConfirmBtn>({x + 100, y + 270}, SkipConfirmBtn::Action::No);
    create<SkipConfirmBtn>({x - 100, y + 270}, SkipConfirmBtn::Action::Yes);
}

void SkipConfirmPanel::drawContent(Canvas& canvas) {
    canvas.draw("spr_SkipGrowth", {x, y + 120}, {.alpha = opacity()});
    draw_text_outline(canvas, {x, y - 220}, GetText("main#skiptut_title"), Orange, engine::DarkGrey, 40);
    draw_text_outline_ext(canvas, {x, y - 50}, GetText("main#skiptut_txt"), engine::DarkGrey, Orange, 24, 0,
                          width() - 120 + 32);
}

SkipConfirmBtn::SkipConfirmBtn(Action action) : BtnGridClose("spr_BtnSkipConfirm"), action(action) {
    scale = uniform(1.1);
    tint = action == Action::Yes ? rgb(178, 255, 63) : rgb(255, 106, 76);
}

void SkipConfirmBtn::onClick() {
    // Tested before anything else, because a press during the cooldown or the fade would otherwise
    // still reach SkipTutorial below.
    if (isCooldownActive || IsPanelFading())
        return;
    BtnGridClose::onClick();
    if (action == Action::Yes)
        SkipTutorial(SkipStep::LeaveRoom);
}

void SkipConfirmBtn::onDraw(Canvas& canvas) {
    // The text calls take no alpha of their own, so the canvas carries the fade for them, and the
    // picture is given the same value.
    canvas.alpha = fadedStyle().alpha;
    // As a frame number, isPressed picks 0 or 1.
    canvas.draw(sprite(), position(), {.frame = isPressed, .scale = scale, .tint = tint, .alpha = canvas.alpha});
    canvas.alignCentre();
    draw_text_outline(canvas, position(), GetText(action == Action::Yes ? "main#skiptut_ok" : "main#skiptut_no"),
                      engine::DarkGrey, tint, 32);
}

} // namespace tobrik
