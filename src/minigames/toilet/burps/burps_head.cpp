/*
 * Draws a singer's head and works out how it is lit from sound playback. No lit flag is stored, so
 * a head goes dark by itself once its burp ends. A tap goes to the game controller, whose
 * demonstration and wrong flags in turn choose the colours here.
 */
#include "minigames/toilet/burps/burps_head.h"

#include "core/mini_data.h"
#include "core/sound.h"
#include "minigames/toilet/burps/burps_game.h"

namespace tobrik {

namespace {

struct StateLook {
    Colour backing;
    Colour rim;
};

// Indexed by the number of a BurpsHeadState, so the rows must keep the order of that enum.
constexpr StateLook Looks[] = {
    {rgb(0xC0C0C0), rgb(0xFF00FF)},
    {rgb(0xC8E68C), rgb(0xAFFF00)},
    {rgb(0x8CE6E6), rgb(0x00FFFF)},
    {rgb(0xE68C8C), rgb(0xFF0000)},
};

enum ButtonFrame { Backing, Rim };

} // namespace

void BurpsBtnHead::onCreate() {
    setSprite("spr_BurpsHead");
    ButtonSingleImage::onCreate();
}

void BurpsBtnHead::setType(int type) {
    headType = type;
    setFrame(type);
    const std::string sound = "snd_mini_burp" + std::to_string(type);
    // A head left without a sound still passes on its taps, but never lights up.
    headSound = audio().exists(sound) ? sound : "";
}

BurpsHeadState BurpsBtnHead::state() const {
    if (headSound.empty() || !audio().isPlaying(headSound))
        return BurpsHeadState::Silent;
    const auto* game = first<BurpsGameController>();
    // Tested before the wrong flag, so a burp heard during a demonstration keeps the
    // demonstration's colours.
    if (game && game->isDemonstrating())
        return BurpsHeadState::Demonstrated;
    if (game && game->wasWrong())
        return BurpsHeadState::Wrong;
    return BurpsHeadState::Tapped;
}

void BurpsBtnHead::onPress() {
    if (auto* game = first<BurpsGameController>())
        game->tapHead(headType);
}

void BurpsBtnHead::freeze() {
    saveImageSpeed = animationSpeed;
    animationSpeed = 0;
}

void BurpsBtnHead::thaw() {
    animationSpeed = saveImageSpeed;
}

void BurpsBtnHead::onDraw(Canvas& canvas) {
    const BurpsHeadState lit = state();
    const StateLook& look = Looks[static_cast<int>(lit)];
    const DrawStyle button = {.scale = scale * 2, .angle = angle};
    DrawStyle backing = button;
    backing.frame = Backing;
    backing.tint = look.backing;
    canvas.draw("spr_BurpsButton", position(), backing);

    canvas.draw(sprite(), position(), {.frame = headType, .scale = scale, .angle = angle});
    // Two mouth frames belong to a head: head 3 uses 6 while silent and 7 while lit.
    const int mouth = 2 * headType + (lit == BurpsHeadState::Silent ? 0 : 1);
    canvas.draw("spr_BurpsMouth", position(), {.frame = mouth, .scale = scale, .angle = angle});

    DrawStyle rim = button;
    rim.frame = Rim;
    rim.tint = look.rim;
    canvas.draw("spr_BurpsButton", position(), rim);
}

} // namespace tobrik
