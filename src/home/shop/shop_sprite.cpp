/*
 * Flies a picture toward a button, steering anew every 0.3 seconds because the picture grows and
 * its middle shifts, and destroys it once it has faded or its card is gone.
 */
#include "home/shop/shop_sprite.h"

namespace tobrik {

namespace {
constexpr double Speed = 14;
constexpr double SteerPeriod = 0.3;
/// Within this height of the button it fades much faster.
constexpr double LandingRange = 200;
} // namespace

ShopSprite::ShopSprite(Instance& card, const Sprite& icon, const Instance& button)
    : card(card), dest(button.position()) {
    setSprite(icon);
    depth = button.depth + 1;
    alpha = 0.7;
    scale = uniform(0.5);
}

void ShopSprite::onCreate() {
    velocity = polar(Speed, headingOf(dest - Vec2(width() / 2, 0) - position()));
    arm(Steer, 1);
}

void ShopSprite::onTimer(int) {
    velocity = polar(Speed, headingOf(dest - Vec2(width() / 2 * scale.x, 0) - position()));
    arm(Steer, seconds(SteerPeriod));
}

void ShopSprite::onStep() {
    // Far from the button, an alpha of 0.7 lasts about 70 steps; within 200 of its height the same
    // alpha is used up in 8.
    alpha -= std::abs(dest.y - y) < LandingRange ? 0.09 : 0.01;
    scale += uniform(0.01);
    if (alpha <= 0 || !card)
        destroy();
}

} // namespace tobrik
