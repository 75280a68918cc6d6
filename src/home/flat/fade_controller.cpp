/*
 * Runs the fade through black between the waking and sleeping looks, and draws the room title. The
 * sleep flag must already hold the new state when start() is called; the timer then darkens the
 * screen, reachBlack() swaps the look while it is hidden, and the timer brightens it again.
 * ShowsNight() gives other drawing code the look, which lags behind the flag during a fade.
 */
#include "home/flat/fade_controller.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "hero/player.h"
#include "home/drawing.h"
#include "home/flat/sleep.h"

namespace tobrik {

namespace {
constexpr double TitleTop = 50;
} // namespace

bool ShowsNight() {
    const FadeController* fade = first<FadeController>();
    return fade && fade->showsNight();
}

void FadeController::onCreate() {
    SetStyle(titleStyle, gameData->roomTitleStyle);
    for (const Need room : AllNeeds)
        roomTitle.push_back(GetText("main#room_" + std::to_string(indexOf(room))));
}

bool FadeController::showsNight() const {
    return isFading() ? fadePart == Phase::AsleepLook : userData->isSleepMode;
}

void FadeController::start() {
    // The phase names the look still on screen, the opposite of the flag.
    fadePart = userData->isSleepMode ? Phase::AwakeLook : Phase::AsleepLook;
    fadeDir = 1;
    arm(Step, 1);
}

void FadeController::onTimer(int) {
    // Each way takes about a quarter of sleepFadeTime: at 120 the step is 1/30, so some 30 frames
    // down and 30 back.
    fadeAlpha += fadeDir * 4 * FadeStep(timeManager->sleepFadeTime);
    if (fadeAlpha < 0) {
        fadeAlpha = 0;
        fadePart = Phase::Idle;
        return;
    }
    if (fadeAlpha > 1)
        reachBlack();
    arm(Step, 1);
}

void FadeController::reachBlack() {
    const bool asleep = fadePart == Phase::AwakeLook;
    fadePart = asleep ? Phase::AsleepLook : Phase::AwakeLook;
    fadeAlpha = 1;
    fadeDir = -1;
    SleepState(asleep);
    for (Player& hero : all<Player>())
        hero.alpha = hero.drawAlpha = asleep ? 0 : 1;
}

void FadeController::onDraw(Canvas& canvas) {
    const Player* hero = first<Player>();
    // The title vanishes and returns with the hero.
    canvas.alpha = hero ? hero->drawAlpha : 1;
    if (canvas.view() == 0 && canvas.alpha > 0) {
        canvas.align(HAlign::Centre, VAlign::Top);
        // Unlike a panel's style, the title's names its outline first.
        draw_text_outline(canvas, {viewCentre().x, TitleTop}, roomTitle[indexOf(userData->roomActive)],
                          titleStyle.styleFront, titleStyle.styleBack, titleStyle.styleSize);
    }
    if (fadeAlpha > 0) {
        canvas.colour = Black;
        canvas.alpha = fadeAlpha;
        canvas.fillRect(viewRect());
    }
}

} // namespace tobrik
