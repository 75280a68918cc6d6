/*
 * Copies the positions and angles of the hero's two hand bones into the bag, whose drawing then
 * reads only those stored values, so follow() has to come after the hero moves.
 */
#include "minigames/catch_protein/catch_protein_bag.h"

#include "minigames/catch_protein/catch_protein_tobrik.h"

namespace tobrik {

namespace {

constexpr double HandScale = 0.36;
constexpr double BagDepth = -10;

} // namespace

void CatchProteinBag::onCreate() {
    setSprite("spr_CatchProteinBag");
    depth = BagDepth;
}

void CatchProteinBag::follow(const CatchProteinTobrik& hero) {
    x = hero.x;
    const auto left = hero.bone("hand_left");
    const auto right = hero.bone("hand_right");
    // x is already taken from the hero, so without the bones the bag still moves sideways, while
    // its height and the hands keep their last values.
    if (!left || !right)
        return;
    y = left->worldY;
    handLeftX = left->worldX;
    handLeftY = left->worldY;
    handRightX = right->worldX;
    handRightY = right->worldY;
    handLeftAngle = 90 - left->worldAngleX;
    handRightAngle = 270 - right->worldAngleX;
}

void CatchProteinBag::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    const Sprite hands = "spr_CatchProteinHands";
    canvas.draw(hands, {handLeftX, handLeftY}, {.scale = uniform(HandScale), .angle = handLeftAngle});
    canvas.draw(hands, {handRightX, handRightY}, {.scale = {HandScale, -HandScale}, .angle = handRightAngle});
}

} // namespace tobrik
