/*
 * Sets up, draws and answers the character screen's buttons. The captioned ones share
 * CharacterButton: their onCreate passes picture, block and caption to setUp, and onDraw adds the
 * caption over the base button's drawing. Clicks open a panel, call the game service or hand over
 * to the room's controller.
 */
#include "hero/character_buttons.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/sound.h"
#include "core/texts.h"
#include "hero/character_room.h"
#include "services/services.h"
#include "ui/ui.h"

namespace tobrik {

namespace {
constexpr Colour SettingsCaption = rgb(79, 107, 118);
constexpr Colour ServiceCaption = rgb(148, 102, 37);
// A share of the button's width: a button 200 wide shifts its caption by 20.
constexpr double CaptionShift = 0.1;
} // namespace

void CharacterButton::setUp(std::string_view picture, Block block, std::string_view caption, Colour captionColour) {
    setSprite(picture);
    ButtonSingleImage::onCreate();
    setBlock(block);
    ResolutionPosFix(*this, HAlign::Centre, VAlign::Bottom);
    // Looked up once, at creation.
    text = GetText(caption);
    textFront = captionColour;
}

void CharacterButton::onDraw(Canvas& canvas) {
    if (isBlocked)
        return;
    ButtonSingleImage::onDraw(canvas);
    canvas.alignCentre();
    // The caption takes its alpha from the pressed style, so that it follows the button's state.
    canvas.alpha = pressedStyle().alpha;
    draw_text_outline(canvas, {x + CaptionShift * width(), y + height() / 2}, text, White, textFront, 32);
}

void BtnSettings::onCreate() {
    // Replaces the x given at creation, and comes before setUp, which fits the position to the
    // screen.
    x = viewWidth() / 2;
    setUp("spr_BtnSettings", Block::P_SETTINGS, "settings#settings", SettingsCaption);
}

void BtnSettings::onClick() {
    if (OpenPanel())
        return;
    SendAnalytics("ui", "panel", "settings");
    PlaySound(ClickSound);
    SpawnGrid("lo_settings");
}

void BtnAchievements::onCreate() {
    // Destroyed before setUp, so it gets neither picture nor caption.
    if (!gameData->gpsLogin)
        return destroy();
    setUp("spr_BtnAchievements", Block::P_ACHIEV, "settings#achievements", ServiceCaption);
}

void BtnAchievements::onClick() {
    AchievementsShow();
}

void BtnLeaderboards::onCreate() {
    if (!gameData->gpsLogin)
        return destroy();
    // Uses the same block as BtnAchievements.
    setUp("spr_BtnLeaderboards", Block::P_ACHIEV, "settings#leaderboards", ServiceCaption);
}

void BtnLeaderboards::onClick() {
    LeaderboardsShow();
}

void BtnCharacterBack::onCreate() {
    setSprite("spr_BtnCharacterBack");
    ButtonSingleImage::onCreate();
}

void BtnCharacterBack::onClick() {
    CharacterScreenController* controller = first<CharacterScreenController>();
    if (!controller)
        return;
    audio().stopAll();
    controller->goBack();
    // After the music has stopped, so that the click is heard.
    PlaySound(ClickSound);
}

} // namespace tobrik
