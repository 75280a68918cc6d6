/*
 * Places sprites for the home controls, turning a fill share or a centre into sprite coordinates.
 */
#include "home/drawing.h"

#include <algorithm>

namespace tobrik {

void DrawFilledTo(Canvas& canvas, const Sprite& liquid, Vec2 position, double share, const DrawStyle& style) {
    // At share 0.25 a 200-high picture keeps rows 150 to 200, drawn 150 lower.
    const double top = liquid.height() * (1 - std::clamp(share, 0.0, 1.0));
    canvas.drawPart(liquid, {0, top, liquid.width(), liquid.height()}, position - liquid.origin() + Vec2(0, top),
                    style);
}

void DrawCentred(Canvas& canvas, const Sprite& picture, Vec2 position, const DrawStyle& style) {
    canvas.draw(picture, position - picture.size() * style.scale / 2, style);
}

} // namespace tobrik
