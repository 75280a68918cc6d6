#include "core/intro_card.h"

#include "core/draw_text.h"
#include "core/texts.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr int CloudTextCount = 10;
/// From the logo's centre to the top of the hero's hair when the logo leans furthest, at scale 1.
constexpr double LogoReach = 165;
constexpr double LogoTopMargin = 16;
/// From the logo's centre to the bar's.
constexpr double BarBelowLogo = 261;
constexpr double CloudStretch = 1.2;

/// On a display squatter than the room the logo and the cloud shrink with its height, so the hero keeps some size.
double squatFit() {
    return std::clamp(viewHeight() / RoomSize.y, 0.75, 1.0);
}

} // namespace

IntroCard::IntroCard()
    : LoadingCard("spr_LoadingIntro", "spr_IntroBar", "spr_IntroBarFill", "intro-message"),
      cloudText(GetText("intro-message#msg_" + std::to_string(randomInt(0, CloudTextCount - 1)))),
      fit(squatFit()), logoY(LogoTopMargin + fit * logoScale.high * LogoReach) {
    // At its largest and most tilted, the logo still keeps the hero's hair on the screen.
    barMid = logoY + fit * BarBelowLogo;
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

    // The hero fills the height below the cloud's body. Where he would grow too wide, the cloud comes down to him.
    const Vec2 cloudScale = {fit, fit * CloudStretch};
    const double cloudAboveHero = 0.75 * cloud.height() * cloudScale.y;
    const double freeHeight = std::max(viewHeight() - (barMid + 2 * barHeight) - cloudAboveHero, 0.0);
    const double heroScale = hero ? std::min(freeHeight / hero.height(), viewWidth() / hero.width()) : 0;
    const double cloudTop = viewHeight() - hero.height() * heroScale - cloudAboveHero;
    const Vec2 cloudCentre = {viewWidth() / 2, cloudTop + cloud.origin().y * cloudScale.y};

    canvas.draw(hero, viewSize(), {.scale = uniform(heroScale)});
    canvas.draw(logo, {viewWidth() / 2, logoY},
                {.scale = uniform(fit * logoScale.value), .angle = logoAngle.value});
    canvas.draw(cloud, cloudCentre, {.scale = cloudScale});

    canvas.alignCentre();
    canvas.colour = Black;
    draw_set_troika(canvas, static_cast<int>(std::round(32 * fit)));
    canvas.text(cloudCentre, cloudText, {.wrapWidth = 0.9 * fit * cloud.width()});
}

} // namespace tobrik
