/*
 * Raises and thins the band while the controller's `isMovingCorrectField` is set, then reports the
 * new height to the controller and clears the flag. The game's `jump` sets the flag again for the
 * next rise.
 */
#include "minigames/jumping_rope/correct_field.h"

#include "minigames/jumping_rope/jumping_rope_game.h"

namespace tobrik {

namespace {

constexpr double StartingHeight = 1.5;
constexpr double RiseStep = 2.6;
constexpr Colour Edge = rgb(0x2f9e3a);
constexpr double EdgeWidth = 5;

} // namespace

void JumpingRopeCorrectField::onCreate() {
    setSprite("spr_JumpingRopeCorrectField");
    depth = Depth;
    basePosY = y;
    // `onStep` thins from this same height: with a starting speed of 6 and a current one of 8, the
    // band is 0.75 as tall.
    scale = {1, StartingHeight * viewScale};
}

void JumpingRopeCorrectField::onStep() {
    auto* game = first<JumpingRopeGameController>();
    if (!game || !game->isGameRunning || !game->isMovingCorrectField)
        return;
    y -= RiseStep;
    // Thinner in proportion to the rope's speed, from its height at the starting speed.
    if (const double speed = game->ropeIns ? game->ropeIns->ropeSpd : 0; speed > 0 && game->ropeSpeed > 0)
        scale.y = StartingHeight * viewScale * game->ropeSpeed / speed;
    // Rises go in whole steps, so a `maxInc` of 14 takes six and covers 15.6. The next rise is
    // measured from where this one really ended.
    if (y <= basePosY - maxInc) {
        basePosY = y;
        game->correctFieldPosY = y;
        game->isMovingCorrectField = false;
    }
}

void JumpingRopeCorrectField::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    // It lights up while it rises after a good jump.
    if (const auto* game = first<JumpingRopeGameController>(); game && game->isMovingCorrectField) {
        canvas.colour = White;
        canvas.alpha = 0.35;
        canvas.fillRect(bounds());
    }
    canvas.colour = Edge;
    canvas.alpha = 0.8;
    // The edges are drawn as lines of their own, so they keep their width however thin the band
    // gets.
    for (const double edge : {bounds().top, bounds().bottom})
        canvas.line({0, edge}, {viewWidth(), edge}, EdgeWidth);
}

} // namespace tobrik
