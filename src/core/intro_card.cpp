#include "core/intro_card.h"

#include "core/draw_text.h"
#include "core/texts.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr int CloudTextCount = 10;
/// From the top of the logo's place to the point that it wobbles about.
constexpr double LogoDrop = 155;
constexpr double CloudStretch = 1.2;

} // namespace

IntroCard::IntroCard()
    : LoadingCard("spr_LoadingIntro", "spr_IntroBar", "spr_IntroBarFill", "intro-message"),
      cloudText(GetText("intro-message#msg_" + std::to_string(randomInt(0, CloudTextCount - 1)))),
      logoY(logo.height() / 8) {
    barMid = logoY + 1.3 * logo.height();
}

void IntroCard::Wobble::advance() {
    value += step;
    if (value < low || value > high) {
        value = std::clamp(value, low, high);
        step = -step;
    }
}

void IntroCard::draw(Canvas& canvas, double loadCur) {
    drawBackgroundAndBar(canvas, loadCur);
    logoScale.advance();
    logoAngle.advance();

    // The cloud's origin is the middle of its body, and its tail hangs down to the hero's head.
    const double cloudTop = barMid + 2 * barHeight;
    const Vec2 cloudCentre = {viewWidth() / 2, cloudTop + cloud.origin().y * CloudStretch};
    const double heroTop = cloudTop + 0.75 * cloud.height() * CloudStretch;
    if (hero) {
        const double scale = std::min((viewHeight() - heroTop) / hero.height(), viewWidth() / hero.width());
        canvas.draw(hero, viewSize(), {.scale = uniform(std::max(scale, 0.0))});
    }
    canvas.draw(logo, {viewWidth() / 2, logoY + LogoDrop},
                {.scale = uniform(logoScale.value), .angle = logoAngle.value});
    canvas.draw(cloud, cloudCentre, {.scale = {1, CloudStretch}});

    canvas.alignCentre();
    canvas.colour = Black;
    draw_set_troika(canvas, 32);
    canvas.text(cloudCentre, cloudText, {.wrapWidth = 0.9 * cloud.width()});
}

} // namespace tobrik
