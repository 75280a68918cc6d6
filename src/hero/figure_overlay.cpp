/*
 * Draws the debug marks over the hero: a cross with two labels for a bone, and for the whole
 * figure its box, five lines of text and a square of known size. Both entry points set the
 * canvas's colour and text alignment and don't put them back.
 */
#include "hero/figure_overlay.h"

#include "core/draw_text.h"
#include "core/outfit_data.h"
#include "core/user_data.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr int TextSize = 16;
constexpr Colour Purple = rgb(0x800080);

void drawReferenceSquare(Canvas& canvas, Vec2 centre) {
    const Rect square = Rect::around(centre, {100, 100});
    canvas.colour = Purple;
    canvas.fillRect(square);
    canvas.colour = Black;
    canvas.strokeRect(square);
    // The white outline lies just within the black one, so that the edge shows on light and dark
    // backgrounds alike.
    canvas.colour = White;
    canvas.strokeRect(Rect::around(centre, {98, 98}));
    draw_text_outline(canvas, centre, "100px sq", White, Black, TextSize);
}

} // namespace

void DrawBoneOverlay(Canvas& canvas, const std::string& bone, const engine::BoneState& state) {
    constexpr double LabelAngle = -50;
    const Vec2 point = state.position();
    // The circle follows the bone's horizontal scale: 0.5 gives a radius of 15.
    const double radius = 30 * state.worldScaleX;

    canvas.colour = engine::Red;
    canvas.strokeCircle(point, radius);
    canvas.line(point - Vec2(radius, 0), point + Vec2(radius, 0));
    canvas.line(point - Vec2(0, radius), point + Vec2(0, radius));

    canvas.alignCentre();
    // The labels are placed 55 and 35 above the bone; an empty skin name leaves just "[]".
    draw_text_outline_rot(canvas, point - Vec2(0, 55), "[" + outfitData->iActive[bone] + "]", Black, White, TextSize,
                          LabelAngle);
    draw_text_outline_rot(canvas, point - Vec2(0, 35), "[" + outfitData->tActive[bone] + "]", Black, engine::Yellow,
                          TextSize, LabelAngle);
}

void DrawFigureOverlay(Canvas& canvas, const Instance& figure) {
    const Rect box = figure.bounds();
    canvas.colour = Purple;
    canvas.strokeRect(box);

    const UserData& user = *userData;
    const std::pair<std::string, Colour> lines[] = {
        {fmt::format("'{}', spd={}", figure.skeleton().animation(), figure.animationSpeed), engine::Yellow},
        {fmt::format("LVL:{} EXP:{}/{}", user.level, user.experience, user.expPointNeeded), engine::Magenta},
        {fmt::format("ageAdvn={}", user.ageAdvance), engine::Green},
        {fmt::format("foodReq={}", user.ageAdvReq.food), engine::Green},
        {fmt::format("gameReq={}", user.ageAdvReq.game), engine::Green},
    };
    canvas.alignCentre();
    // For a box 400 high the first line falls at the figure's own `y` (40 - 40), and the fifth 80
    // below it.
    Vec2 place = {figure.x, figure.y + 0.1 * box.height() - 40};
    for (const auto& [text, colour] : lines) {
        draw_text_outline(canvas, place, text, Black, colour, TextSize);
        place.y += 20;
    }

    drawReferenceSquare(canvas, {150, figure.y / 3});
}

} // namespace tobrik
