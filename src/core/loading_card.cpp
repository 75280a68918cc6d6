/*
 * Draws what loading cards share: the stretched background, and the bar with its caption centred
 * on barMid.
 */
#include "core/loading_card.h"

#include "core/draw_text.h"
#include "core/texts.h"
#include "core/values.h"

namespace tobrik {

// barHeight is declared before the sprites, so it is measured from the parameter before that is
// moved away.
LoadingCard::LoadingCard(Sprite background, Sprite barFrame, Sprite barFill, const std::string& textSection)
    : barHeight(barFill.height() / 2), background(std::move(background)), barFrame(std::move(barFrame)),
      barFill(std::move(barFill)), strLoadBar{GetText(textSection + "#actload"), GetText(textSection + "#endload")} {}

void LoadingCard::drawBackgroundAndBar(Canvas& canvas, double loadCur) const {
    canvas.drawStretched(background, viewRect());

    const Vec2 centre = {viewWidth() / 2, barMid};
    // Progress 50 gives a share of 0.501. An empty bar still shows a tenth, and it counts as full
    // from 99.9.
    const double share = minmax((loadCur + 0.1) / loadTarget, 0.1, 1);
    const bool full = share >= 1;
    // The order matters: the fill lies between the frame's back and its front.
    canvas.draw(barFrame, centre, {.frame = 0});
    canvas.drawPart(barFill, Rect::at({}, barFill.size() * Vec2(share, 1)), centre - barFill.origin(), {.frame = full});
    canvas.draw(barFrame, centre, {.frame = 1});

    canvas.alignCentre();
    draw_text_outline(canvas, centre, strLoadBar[full], Black, White, 32);
}

} // namespace tobrik
