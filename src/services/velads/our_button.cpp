/*
 * Draws an animated badge from stacked pictures: onStep advances the star's size and angle and two
 * frame counters, and onDraw turns those counters into the nod and the wave. The movement rests
 * while the grid is visible, and nothing is drawn below the package's first level.
 */
#include "services/velads/our_button.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "services/velads/settings.h"

namespace tobrik {

namespace {

constexpr double Scale = 0.4;
constexpr double NodSeconds = 1.9;
constexpr double WaveSeconds = 3.2;
constexpr double DegreesPerFrame = 2;

/// From 0.5 down to 0 and back, as the count runs through its period.
double Swing(double count, double period) {
    // A triangle wave that needs no direction flag: with a period of 100, the counts 0, 25, 50 and
    // 100 give 0.5, 0.25, 0 and 0.5.
    return std::abs(count / period - 0.5);
}

double FramesOf(double duration) {
    return std::round(seconds(duration));
}

void Advance(int& count, double duration) {
    count = count < FramesOf(duration) ? count + 1 : 0;
}

} // namespace

void velads_ourbutton::onCreate() {
    ButtonSingleImage::onCreate();
    setSprite("spr_our_frame");
    scale = uniform(Scale);
    anim_scale = 0.7 * Scale;
    btnText = GetText("settings#ourgames");
}

void velads_ourbutton::onStep() {
    if (gameData->isGridVisible)
        return;
    // At 60 frames a second a pulse lasts 1800 milliseconds, in which the star shrinks from 1.05
    // to 0.8 times Scale and grows back.
    const double pulseMilliseconds = 30.0 * frameRate();
    anim_scale = Scale * (0.8 + Swing(std::fmod(engine::millisecondsRun(), pulseMilliseconds), pulseMilliseconds) / 2);
    anim_angle = std::fmod(anim_angle + DegreesPerFrame, 360);
    Advance(anim_head, NodSeconds);
    Advance(anim_hand, WaveSeconds);
}

void velads_ourbutton::onDraw(Canvas& canvas) {
    if (userData->level < velads_pam_cfg().firstLevel)
        return;
    const double opacity = isPressed ? 0.5 : 1;
    const auto draw = [&](const Sprite& layer, Vec2 offset, DrawStyle style = {.scale = uniform(Scale)}) {
        style.alpha = opacity;
        canvas.draw(layer, position() + offset * Scale, style);
    };

    draw("spr_our_back", {}, {.scale = scale, .tint = engine::Magenta});
    draw("spr_our_anim", {20, -30}, {.scale = uniform(anim_scale), .angle = anim_angle, .tint = engine::Magenta});
    draw(sprite(), {});
    draw("spr_our_body", {0, -7});
    canvas.alignCentre();
    canvas.alpha = opacity;
    draw_text_outline(canvas, position() + Vec2{15, -1.2 * height()} * Scale, btnText, engine::Magenta, White, 16);
    // The vertical offset is 2.5 at either end of the count and 25 halfway, before Scale is
    // applied.
    draw("spr_our_head", {-10, 25 - Swing(anim_head, FramesOf(NodSeconds)) * 45});
    draw("spr_our_hand", {-85, 10}, {.scale = scale, .angle = Swing(anim_hand, FramesOf(WaveSeconds)) * 120});
}

} // namespace tobrik
