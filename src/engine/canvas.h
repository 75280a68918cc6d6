#pragma once

#include "engine/colour.h"
#include "engine/font.h"
#include "engine/sprite.h"

#include <functional>
#include <span>

namespace engine {

class Graphics;

/// How a sprite is drawn: scaled about its origin, then turned about it.
struct DrawStyle {
    int frame = 0; ///< Wraps round.
    Vec2 scale = {1, 1};
    double angle = 0;
    Colour tint = White;
    double alpha = 1; ///< Kept within 0 to 1, as every opacity is.
};

enum class Blend {
    Normal,
    Additive,
    Erase, ///< What is drawn takes its opacity out of what is there.
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct ColouredPoint {
    Vec2 position;
    Colour colour = White;
    double alpha = 1;
};

/// Corners in the order top left, top right, bottom right, bottom left.
struct Quad {
    Vec2 corners[4];
};

/// What shapes and texts are drawn with. Sprites take only its blend. Every draw event starts from a fresh pen.
struct Pen {
    Colour colour = White;
    double alpha = 1;
    Blend blend = Blend::Normal;
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

/// Draws, in room coordinates, into the view being drawn or into an off-screen picture.
class Canvas : public Pen {
public:
    explicit Canvas(Graphics& graphics) : graphics(graphics) {}

    /// The number of the view being drawn; 0 off screen.
    int view() const;
    void resetPen() { static_cast<Pen&>(*this) = {}; }
    void align(HAlign horizontal, VAlign vertical) { hAlign = horizontal, vAlign = vertical; }
    void alignCentre() { align(HAlign::Centre, VAlign::Middle); }

    /// With the sprite's origin at the position.
    void draw(const Sprite& sprite, Vec2 position, const DrawStyle& style = {});
    /// A part of the sprite, measured from its top left corner, with the part's top left corner at the position.
    void drawPart(const Sprite& sprite, const Rect& part, Vec2 position, const DrawStyle& style = {});
    /// These two ignore the origin and the style's scale and angle.
    void drawStretched(const Sprite& sprite, const Rect& area, const DrawStyle& style = {});
    void drawOnQuad(const Sprite& sprite, const Quad& quad, const DrawStyle& style = {});

    void fillRect(const Rect& rect);
    void strokeRect(const Rect& rect, double lineWidth = 1);
    void fillRoundRect(const Rect& rect, double radius);
    void fillCircle(Vec2 centre, double radius);
    void strokeCircle(Vec2 centre, double radius, double lineWidth = 1);
    void line(Vec2 from, Vec2 to, double lineWidth = 1);
    /// Shaded from one colour at the top to another at the bottom.
    void fillGradient(const Rect& rect, Colour top, Colour bottom);
    void triangleStrip(std::span<const ColouredPoint> points);

    /// Aligned on the position and turned about it.
    void text(Vec2 position, std::string_view text, const TextFlow& flow = {}, double angle = 0);

    /// Runs `paint` with drawing held to the area.
    void clipped(const Rect& area, const std::function<void()>& paint);

private:
    Graphics& graphics;
};

/// A new picture, transparent at first, that holds what `paint` draws in the given area of the room. Its origin is its
/// top left corner. It may be made at any time, in a draw event too.
Sprite paintSprite(const Rect& area, const std::function<void(Canvas&)>& paint);

} // namespace engine
