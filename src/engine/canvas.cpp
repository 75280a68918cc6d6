/*
 * Drawing calls become coloured or textured quads and triangles for the graphics' painter, using
 * the colour, alpha, blend, font and alignment set on the canvas. Sprites and glyphs are placed by
 * a Transform. Round shapes and lines are built from bands whose colour fades to nothing across
 * one pixel, with the surface's density giving the size of a pixel in canvas units. Most calls
 * first ask the painter whether their alpha would show at all, and leave early if not.
 */
#include "engine/canvas.h"

#include "engine/glyphs.h"
#include "engine/graphics.h"
#include "engine/painter.h"
#include "engine/sprite_data.h"
#include "engine/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

/// Scales and turns about (0, 0), then moves to a position.
class Transform {
public:
    // The two axes say where one unit to the right and one unit down end up. With scale {2, 3} and
    // angle 0, the corner (10, 10) lands 20 to the right of the position and 30 below it.
    Transform(Vec2 position, Vec2 scale, double angle) : position(position) {
        const Vec2 right = polar(1, angle);
        xAxis = right * scale.x;
        yAxis = Vec2(-right.y, right.x) * scale.y;
    }

    Quad operator()(const Rect& rect) const {
        Quad quad = cornersOf(rect);
        for (Vec2& corner : quad.corners)
            corner = position + xAxis * corner.x + yAxis * corner.y;
        return quad;
    }

private:
    Vec2 position, xAxis, yAxis;
};

/// The part lies within the sprite and is measured from its top left corner.
void drawSpritePart(Painter& painter, const Sprite& sprite, const Rect& part, const Quad& quad, const DrawStyle& style,
                    Blend blend) {
    // Put this way round, the size test also rejects NaN. An empty part would otherwise lead to a
    // division by zero below.
    if (!(part.width() > 0 && part.height() > 0) || !painter.reaches(quad))
        return;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    // Each direction's enlargement is the mean of two opposite edges over the part's size, and the
    // larger one counts. A 100 by 50 part on a 200 by 50 quad gives 2, so the texture is chosen
    // for the direction stretched most.
    const double scale = std::max((topRight - topLeft + bottomRight - bottomLeft).length() / 2 / part.width(),
                                  (bottomLeft - topLeft + bottomRight - topRight).length() / 2 / part.height());
    Picture* picture = sprite.data()->picture(style.frame).get();
    if (!picture)
        return;
    const Vec2 size = sprite.size();
    // The texture's part is given in shares of the sprite: 10 to 20 of a width of 40 becomes 0.25
    // to 0.5.
    painter.addTextured(picture->textureFor(scale * painter.surface().density()),
                        {part.left / size.x, part.top / size.y, part.right / size.x, part.bottom / size.y}, quad,
                        premultiplied(style.tint, style.alpha), blend);
}

/// A stripe of a smooth shape: the distances of its two sides from the shape's core, and their colours.
struct Band {
    double inner, outer;
    Pixel innerColour, outerColour;
};

/// The stripe between two distances, with a pixel's width on each side in which it fades out. One thinner than a pixel
/// is drawn fainter instead.
std::array<Band, 3> smoothBands(const Painter& painter, const Pen& pen, double inner, double outer) {
    const double pixel = 1 / painter.surface().density();
    const double middle = (inner + outer) / 2;
    // Half the width of the fully inked middle. At density 1 a stripe from -2 to 2 gives 1.5, so
    // the ink fades between 1.5 and 2.5 and is half gone at the true edge, 2.
    const double solid = std::max(outer - inner - pixel, 0.0) / 2;
    // Alpha is capped before the thinning factor, so that an alpha above 1 can't make a hairline
    // heavier. A stripe half a pixel wide gets half the ink.
    const Pixel ink = premultiplied(pen.colour, std::min(pen.alpha, 1.0) * std::min((outer - inner) / pixel, 1.0));
    return {{{middle - solid - pixel, middle - solid, {}, ink},
             {middle - solid, middle + solid, ink, ink},
             {middle + solid, middle + solid + pixel, ink, {}}}};
}

/// Draws bands around a rectangle, with round corners. Around a point they are rings.
void drawAround(Painter& painter, const Rect& core, std::span<const Band> bands, Blend blend) {
    // Enough that no chord strays a tenth of a pixel from its arc.
    const double reach = bands.back().outer * painter.surface().density();
    // The number of chords per quarter turn: a reach of 100 pixels gives 18, or 5 degrees each.
    // Using fmax also turns a NaN into the minimum of 2, which keeps the conversion to int
    // defined.
    const int steps = int(std::fmin(std::fmax(std::ceil(1.8 * std::sqrt(reach)), 2), 64));

    const Quad centres = cornersOf(core);
    // Starting from the bottom left corner and facing left, the first quad covers the left side
    // and closes the outline.
    Vec2 lastCentre = centres.corners[3];
    Vec2 lastWay = polar(1, 180);
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step) {
            const Vec2 centre = centres.corners[corner];
            // The corners sweep from 180 to 90 degrees, 90 to 0, 0 to -90 and -90 to -180. One
            // corner's last direction is the next one's first, so the quad between them forms the
            // straight side.
            const Vec2 way = polar(1, 180 - 90 * (corner + double(step) / steps));
            for (const Band& band : bands) {
                // A negative distance would reach across the core to the other side. At 0 instead,
                // a ring whose line is wider than its diameter becomes a full disc.
                const double inner = std::max(band.inner, 0.0);
                const double outer = std::max(band.outer, 0.0);
                painter.addQuad(
                    {lastCentre + lastWay * inner, band.innerColour}, {lastCentre + lastWay * outer, band.outerColour},
                    {centre + way * outer, band.outerColour}, {centre + way * inner, band.innerColour}, blend);
            }
            lastCentre = centre;
            lastWay = way;
        }
}

/// The same rectangle with its left and top edges before the others.
Rect ordered(const Rect& rect) {
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

// A negative margin shrinks the rectangle and can leave it with no width or height, or less than
// none.
Rect grown(const Rect& rect, double margin) {
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

/// The share of a text's width or height that lies before its position.
template <typename Align>
double shareBefore(Align align) {
    // 0 gives nothing, 1 a half and 2 the whole, so the numbering of the alignment enums matters
    // here.
    return int(align) / 2.0;
}

} // namespace

int Canvas::view() const {
    return graphics.painter().surface().view;
}

void Canvas::draw(const Sprite& sprite, Vec2 position, const DrawStyle& style) {
    // The rectangle starts at minus the origin, which puts the sprite's origin on the position and
    // makes it the point that scaling and turning leave in place.
    if (graphics.painter().shows(style.alpha))
        drawOnQuad(sprite, Transform(position, style.scale, style.angle)(Rect::at(-sprite.origin(), sprite.size())),
                   style);
}

void Canvas::drawPart(const Sprite& sprite, const Rect& part, Vec2 position, const DrawStyle& style) {
    if (!graphics.painter().shows(style.alpha))
        return;
    // A part that lies wholly outside the sprite ends up without a positive size, and
    // drawSpritePart drops it.
    const Rect inside = {std::max(part.left, 0.0), std::max(part.top, 0.0), std::min(part.right, sprite.width()),
                         std::min(part.bottom, sprite.height())};
    // Here the position is the top left corner of the part asked for, not the sprite's origin.
    // What was cut off still takes its room: a part from -5 to 15 is drawn from 0 to 15 and starts
    // 5 to the right, before scaling.
    const Quad quad =
        Transform(position, style.scale, style.angle)(Rect::at(inside.topLeft() - part.topLeft(), inside.size()));
    drawSpritePart(graphics.painter(), sprite, inside, quad, style, blend);
}

void Canvas::drawStretched(const Sprite& sprite, const Rect& area, const DrawStyle& style) {
    drawOnQuad(sprite, cornersOf(area), style);
}

// The quad alone decides the placement, so the style's scale and angle have no effect here; its
// frame, tint and alpha do.
void Canvas::drawOnQuad(const Sprite& sprite, const Quad& quad, const DrawStyle& style) {
    if (graphics.painter().shows(style.alpha))
        drawSpritePart(graphics.painter(), sprite, Rect::at({}, sprite.size()), quad, style, blend);
}

// Upright edges are left hard, so that rectangles which meet leave no seam.
void Canvas::fillRect(const Rect& rect) {
    fillGradient(rect, colour, colour);
}

void Canvas::strokeRect(const Rect& rect, double lineWidth) {
    if (!graphics.painter().shows(alpha))
        return;
    // The line is at least a pixel wide and lies half on each side of the edge: for edges at 10
    // and 50 and a width of 4, it covers 8 to 12 and 48 to 52.
    const double half = std::max(lineWidth, 1 / graphics.painter().surface().density()) / 2;
    const Rect outer = grown(ordered(rect), half);
    const Rect inner = grown(ordered(rect), -half);
    // When the line leaves no hole, the four strips would overlap, so one rectangle is filled
    // instead.
    if (inner.width() <= 0 || inner.height() <= 0)
        return fillRect(outer);
    // The top and bottom strips take the corners and the side strips only the height between them.
    // No spot is painted twice, which would show in a translucent colour.
    fillRect({outer.left, outer.top, outer.right, inner.top});
    fillRect({outer.left, inner.top, inner.left, inner.bottom});
    fillRect({inner.right, inner.top, outer.right, inner.bottom});
    fillRect({outer.left, inner.bottom, outer.right, outer.bottom});
}

void Canvas::fillRoundRect(const Rect& rect, double radius) {
    Painter& painter = graphics.painter();
    if (!painter.shows(alpha))
        return;
    const Rect whole = ordered(rect);
    // Corners can't be rounder than half the shorter side: a radius of 8 on a 20 by 10 rectangle
    // becomes 5, which gives two half circles for ends.
    radius = std::min({radius, whole.width() / 2, whole.height() / 2});
    const double halfPixel = 0.5 / painter.surface().density();
    // This also catches zero and negative radii, and keeps the solid band below from having a
    // negative width.
    if (radius < halfPixel)
        return fillRect(whole);

    const Rect core = grown(whole, -radius);
    const Pixel ink = premultiplied(colour, alpha);
    // The solid band runs out from the core, and the fade is centred on the true edge, half a
    // pixel to each side.
    const Band bands[] = {{0, radius - halfPixel, ink, ink}, {radius - halfPixel, radius + halfPixel, ink, {}}};
    fillRect(core);
    drawAround(painter, core, bands, blend);
}

void Canvas::fillCircle(Vec2 centre, double radius) {
    // With a radius of half the box, the core shrinks to the centre and only the rings around it
    // remain.
    if (radius > 0)
        fillRoundRect(Rect::around(centre, uniform(2 * radius)), radius);
}

void Canvas::strokeCircle(Vec2 centre, double radius, double lineWidth) {
    Painter& painter = graphics.painter();
    if (painter.shows(alpha) && radius > 0)
        drawAround(painter, Rect::at(centre, {}),
                   smoothBands(painter, *this, radius - lineWidth / 2, radius + lineWidth / 2), blend);
}

void Canvas::line(Vec2 from, Vec2 to, double lineWidth) {
    Painter& painter = graphics.painter();
    // Two equal points give no direction to set the width across.
    if (!painter.shows(alpha) || from == to)
        return;
    // The bands lie side by side across the line, so only its long sides fade; the ends are cut
    // square at the two points.
    const Vec2 across = polar(1, headingOf(to - from) + 90);
    for (const auto& [inner, outer, innerColour, outerColour] :
         smoothBands(painter, *this, -lineWidth / 2, lineWidth / 2))
        painter.addQuad({from + across * inner, innerColour}, {from + across * outer, outerColour},
                        {to + across * outer, outerColour}, {to + across * inner, innerColour}, blend);
}

void Canvas::fillGradient(const Rect& rect, Colour top, Colour bottom) {
    Painter& painter = graphics.painter();
    if (!painter.shows(alpha))
        return;
    const Pixel upper = premultiplied(top, alpha);
    const Pixel lower = premultiplied(bottom, alpha);
    const auto [corners] = cornersOf(rect);
    painter.addQuad({corners[0], upper}, {corners[1], upper}, {corners[2], lower}, {corners[3], lower}, blend);
}

void Canvas::triangleStrip(std::span<const ColouredPoint> points) {
    Painter& painter = graphics.painter();
    // Each point brings its own alpha, so the canvas's alpha plays no part and the question is
    // asked for full ink.
    if (!painter.shows(1))
        return;
    const auto corner = [points](std::size_t i) {
        return Corner{points[i].position, premultiplied(points[i].colour, points[i].alpha)};
    };
    // Each point from the third on forms a triangle with the two before it: five points make three
    // triangles, and fewer than three draw nothing.
    for (std::size_t i = 2; i < points.size(); ++i)
        painter.addTriangle(corner(i - 2), corner(i - 1), corner(i), blend);
}

void Canvas::text(Vec2 position, std::string_view text, const TextFlow& flow, double angle) {
    if (text.empty())
        return;
    // Noted before the checks below, so text that is fully transparent is recorded as well.
    graphics.noteText(text);
    Painter& painter = graphics.painter();
    if (!painter.shows(alpha) || font.size <= 0)
        return;

    const TextLayout layout(font, text, flow);
    const Transform place(position, {1, 1}, angle);
    const Pixel ink = premultiplied(colour, alpha);
    const double emPixels = font.size * painter.surface().density();
    // The baseline of the first line, relative to the position. Alignments other than Top move the
    // whole block up by their share of its height.
    double y = layout.baseline() - (vAlign == VAlign::Top ? 0 : layout.size().y * shareBefore(vAlign));
    layout.forEachLine([&](const TextLayout::Line& line) {
        const double left = -line.width * shareBefore(hAlign);
        // The box is only the baseline, so a margin of the font's size on every side makes room
        // for the letters. Lines out of reach are skipped before any glyph is fetched.
        if (painter.reaches(place(grown({left, y, left + line.width, y}, font.size))))
            layout.forEachCharacter(line, [&](char32_t character, double x) {
                const Glyph& glyph = graphics.glyphs().glyph(font.typeface, character, emPixels);
                // Glyph boxes are measured in units of the font size, from the pen's place on the
                // baseline.
                const Rect box =
                    Rect::at(Vec2(left + x, y) + glyph.box.topLeft() * font.size, glyph.box.size() * font.size);
                if (glyph.page)
                    painter.addTextured(glyph.page, glyph.part, place(box), ink, blend);
            });
        // This must also run for skipped lines, or those after them would move up.
        y += layout.lineSpacing();
    });
}

void Canvas::clipped(const Rect& area, const std::function<void()>& paint) {
    Painter& painter = graphics.painter();
    painter.paintOn(painter.surface().clippedTo(area), paint);
}

Sprite paintSprite(const Rect& area, const std::function<void(Canvas&)>& paint) {
    return graphics().paintSprite(area, paint);
}

} // namespace engine
