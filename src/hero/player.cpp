#include "hero/player.h"

#include "core/time_data.h"
#include "core/user_data.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr PerStage<const char*> StageSkeleton = {"spr_PlayerBaby", "spr_PlayerKid", "spr_PlayerAdult"};
constexpr PerStage<AnimState> StageIdle = {AnimState::BabyIdle, AnimState::KidIdle, AnimState::AdultIdle};

/// Animations named by a mood, a stem and a number from 1 up.
struct Series {
    const char* stem;
    int happyCount;
    int sadCount;
};

constexpr PerStage<Series> Idles = {Series{"idle_", 3, 3}, Series{"idle_", 2, 2}, Series{"idle_", 3, 4}};
constexpr PerStage<Series> Breaks = {Series{"", 3, 3}, Series{"", 5, 5}, Series{"adhd_", 6, 2}};
constexpr Series ToiletIdles = {"toilet_idle_", 2, 2};
constexpr Series Meals = {"eat_", 2, 2};

bool isNeedy() {
    return userData->needsMin < gameData->needYellow * 100;
}

std::string inMood(std::string_view name, bool sad = isNeedy()) {
    return (sad ? "sad_" : "happy_") + std::string(name);
}

std::string oneOf(const Series& series, bool sad = isNeedy()) {
    return inMood(series.stem + std::to_string(randomInt(1, sad ? series.sadCount : series.happyCount)), sad);
}

} // namespace

void Player::onCreate() {
    const bool atHome = currentRoom() == rm_Game;
    if (atHome) {
        ResolutionPosFix(*this, HAlign::Centre, VAlign::Middle);
        y += FloorLift();
    }
    UpdatePlayerModel(userData->playerState);
    fadeStep = 1.0 / timeManager->playerFadeTime;
    if (atHome && userData->isSleepMode)
        drawAlpha = alpha = 0;
}

void Player::UpdatePlayerModel(AgeStage stage) {
    setSprite(StageSkeleton[stage]);
    DressedFigure::UpdatePlayerModel(stage);
    // The floor rises on a display squatter than the room, and the grown hero with it: smaller there, he keeps his
    // head below the room's name and the buttons in the corners.
    if (stage == AgeStage::Adult && currentRoom() == rm_Game)
        scale = uniform(playerScale * std::min(1.0, 0.4 + 0.6 * viewHeight() / RoomSize.y));
    SetAnimation(StageIdle[stage]);
}

void Player::SetAnimation(AnimState state) {
    const std::string chosen = chooseAnimation(state);
    // The baby and the kid are asked for things that only the adult can do.
    const bool tooYoung = !userData->isAdult() && !skeleton().hasAnimation(chosen);
    if (chosen.empty() || tooYoung || chosen == skeleton().animation())
        return;

    // Standing up is sitting down backwards, so either can take over from the pose that the other has reached.
    const bool turnsBack = (state == AnimState::ToiletStand && plays("toilet_down")) ||
                           (state == AnimState::ToiletSit && plays("toilet_up"));
    const double mirroredFrame = skeleton().frameCount() - frame();
    skeleton().setAnimation(chosen);
    if (turnsBack)
        setFrame(mirroredFrame);
}

void Player::UpdatePlayerAnim() {
    const bool seated = userData->isAdult() && (plays("toilet_down") || plays("toilet_idle"));
    SetAnimation(seated ? AnimState::ToiletIdle : StageIdle[userData->playerState]);
}

std::string Player::chooseAnimation(AnimState state) {
    switch (state) {
    case AnimState::BabyIdle: return chooseIdle(AgeStage::Baby);
    case AnimState::KidIdle: return chooseIdle(AgeStage::Kid);
    case AnimState::AdultIdle: return chooseIdle(AgeStage::Adult);
    case AnimState::ToiletIdle:
        return userData->roomActive == Need::Toilet ? oneOf(ToiletIdles) : chooseIdle(AgeStage::Adult);
    case AnimState::ToiletSit: return inMood("toilet_down");
    case AnimState::ToiletStand: return plays("toilet_idle") || plays("toilet_down") ? inMood("toilet_up") : "";
    case AnimState::FridgeEat: return oneOf(Meals);
    case AnimState::BenchEat: return inMood("drink_1");
    case AnimState::WardrobeWear:
        return choose<std::string>({inMood("laugh_1"), inMood("laugh_2"), inMood("dancer"), "strongman"});
    case AnimState::WardrobeNaked: return "strongman";
    }
    return "";
}

std::string Player::chooseIdle(AgeStage stage) {
    // All that a baby cares about is whether he has been fed enough to grow.
    const bool sad = stage == AgeStage::Baby ? userData->ageAdvReq.food > 0 : isNeedy();
    if (--idleBreakAnim >= 0)
        return oneOf(Idles[stage], sad);
    idleBreakAnim = randomInt(gameData->idleBreakFreqMin, gameData->idleBreakFreqMax);
    return oneOf(Breaks[stage], sad);
}

bool Player::plays(std::string_view fragment) const {
    return skeleton().animation().find(fragment) != std::string::npos;
}

void Player::fadeShadow(int direction) {
    fadeDir = direction;
    if (!isArmed(ShadowFade))
        arm(ShadowFade, 1);
}

void Player::onTimer(int) {
    const double next = drawAlpha + fadeDir * fadeStep;
    drawAlpha = std::clamp(next, 0.0, 1.0);
    if (drawAlpha == next)
        arm(ShadowFade, 1);
}

void ShowPlayerShadow() {
    if (Player* player = first<Player>())
        player->fadeShadow(1);
}

void HidePlayerShadow() {
    if (Player* player = first<Player>())
        player->fadeShadow(-1);
}

} // namespace tobrik
