#include "minigames/make_cocktail/blender.h"

#include "minigames/make_cocktail/make_cocktail_game.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double BlenderDepth = -5;
/// The fill rises from this far above the blender's base, in its picture's pixels.
constexpr double FillBottom = 146;
constexpr double BlenderMargin = 50;

MakeCocktailController* game() {
    return first<MakeCocktailController>();
}

} // namespace

Vec2 Blender::restPlace() const {
    return {viewWidth() - width() / 2 - BlenderMargin, viewHeight()};
}

void Blender::onCreate() {
    setSprite("spr_Blender");
    depth = BlenderDepth;
    if (const MakeCocktailController* controller = game())
        scale = uniform(controller->scale);
    const Sprite fill("spr_FillBlender");
    highFill = fill.height() * scale.y;
    witdhFill = fill.width() * scale.x;
}

void Blender::StartShake() {
    shake = true;
    arm(ShakeOver, seconds(1));
}

void Blender::StopShake() {
    disarm(ShakeOver);
    shake = false;
    angle = 0;
    moveTo(restPlace());
}

void Blender::onTimer(int slot) {
    if (slot != ShakeOver)
        return;
    StopShake();
    if (MakeCocktailController* controller = game(); controller && !controller->gameEnd) {
        controller->LoadRecipe();
        controller->startClockSoon();
    }
}

void Blender::onStep() {
    if (!shake)
        return;
    const double left = viewWidth() - width() / 2;
    angle = randomReal(-10, 10);
    x = randomReal(left - BlenderMargin - 10, left - BlenderMargin + 10);
    y = randomReal(viewHeight() - 35, viewHeight() - 15);
}

void Blender::onDraw(Canvas& canvas) {
    const Sprite fill("spr_FillBlender");
    if (shake) {
        canvas.draw(fill, position(), {.scale = scale, .angle = angle});
    } else if (percentShow > 0) {
        const double rows = std::min(percentShow / scale.y, fill.height());
        const Rect part = {0, fill.height() - rows, fill.width(), fill.height()};
        canvas.drawPart(fill, part, {x - witdhFill / 2, y - FillBottom * scale.y - rows * scale.y}, {.scale = scale});
    }
    drawSelf(canvas);
}

} // namespace tobrik
