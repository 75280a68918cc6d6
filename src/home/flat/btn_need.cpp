/*
 * Runs the row of need glasses: fill, lift, glow and taps. The free functions walk the existing
 * buttons; follow() and highlight() only set a goal and arm a timer, and the timer handlers move
 * the shown value a step at a time until it gets there. Drawing uses the shown values, not the
 * goals, through a helper that DrawNeedShortcut() shares for panel buttons.
 */
#include "home/flat/btn_need.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/gating.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "home/drawing.h"
#include "home/flat/fade_controller.h"
#include "home/home.h"
#include "ui/panel_control.h"

namespace tobrik {

namespace {

constexpr double ButtonGap = 16;
constexpr double BottomMargin = 32;

enum GlassFrame { Body, BackPlate, Overlay, FirstIcon };
enum FillColour { RedFill, YellowFill, GreenFill };

FillColour fillColour(double share) {
    // A share equal to a limit falls to the colour below it.
    if (share > gameData->needGreen)
        return GreenFill;
    return share > gameData->needYellow ? YellowFill : RedFill;
}

double liftAt(double highlight) {
    return std::max(0.0, std::round(gameData->needBtnSelHeight * highlight));
}

/// The glass's shadow stays where it is and keeps the plain opacity; the rest is lifted and takes the style.
void BtnNeedDraw(Canvas& canvas, Vec2 position, Need need, double share, double highlight, double opacity,
                 DrawStyle style) {
    const bool isNight = ShowsNight();
    const Sprite glass = isNight ? "spr_BtnNeedNight" : "spr_BtnNeed";
    canvas.draw(glass, position, {.frame = BackPlate, .alpha = opacity});
    if (isNight)
        style.tint = mix(style.tint, gameData->sleepLockColour, 0.6);

    const Vec2 centre = {position.x, position.y - liftAt(highlight)};
    canvas.draw(glass, centre, WithFrame(style, Body));
    DrawFilledTo(canvas, isNight ? "spr_BtnNeedFillNight" : "spr_BtnNeedFill", centre, share,
                 WithFrame(style, fillColour(share)));
    // The icons follow the three glass frames, so the need with index 2 has frame 5.
    canvas.draw(glass, centre, WithFrame(style, FirstIcon + indexOf(need)));
    canvas.draw(glass, centre, WithFrame(style, Overlay));
    if (highlight > 0) {
        // The style is this function's own copy, so the glow can fade with the lift without
        // touching the caller's.
        style.alpha *= highlight;
        canvas.draw("spr_BtnNeedGlow", centre, style);
    }
}

} // namespace

void DrawNeedShortcut(Canvas& canvas, const PanelControl& button, Need need) {
    BtnNeedDraw(canvas, button.position(), need, GetNeedShare(need), 0, button.fadedAlpha(), button.fadedStyle());
}

double CreateNeedButtons(double depth) {
    const double y = viewHeight() - BottomMargin - Sprite("spr_BtnNeed").height() / 2;
    // The x of 0 is provisional; CenterNeedButtons() below replaces it for the buttons that are
    // not blocked.
    for (const Need need : AllNeeds)
        create<BtnNeed>({0, y}, need).depth = depth;
    BtnNeedHighlight();
    CenterNeedButtons();
    return y;
}

void UpdateBtnNeed() {
    for (BtnNeed& button : all<BtnNeed>())
        button.follow();
}

void BtnNeedHighlight() {
    for (BtnNeed& button : all<BtnNeed>())
        button.highlight(button.needID == userData->roomActive);
}

void CenterNeedButtons() {
    std::vector<BtnNeed*> row;
    for (BtnNeed& button : all<BtnNeed>())
        if (!button.isBlocked)
            row.push_back(&button);

    const double pitch = Sprite("spr_BtnNeed").width() + ButtonGap;
    // Half steps keep the row centred: four buttons at a pitch of 120 stand at -180, -60, 60 and
    // 180 from the middle.
    for (std::size_t index = 0; index < row.size(); ++index)
        row[index]->x = viewCentre().x + (index + 0.5 - row.size() / 2.0) * pitch;
}

void BtnNeed::onCreate() {
    setSprite("spr_BtnNeed");
    ButtonSingleImage::onCreate();
    setBlock(NeedBlocks[needID]);
    // Both start at the current value, so a new glass stands filled instead of rising from zero.
    nFillVisible = nFillTarget = GetNeed(needID);
    nFillMaxVal = userData->needsMax[needID];
}

void BtnNeed::follow() {
    nFillMaxVal = userData->needsMax[needID];
    nFillTarget = GetNeed(needID);
    // A running fill is left to its own timer, which picks up the new target on its next step.
    if (nFillVisible != nFillTarget && !isArmed(Fill))
        arm(Fill, 1);
}

void BtnNeed::highlight(bool on) {
    isSelected = on;
    arm(Highlight, 1);
}

void BtnNeed::onTimer(int slot) {
    switch (slot) {
    case Highlight: AlarmBtnNeedHighlight(); break;
    case Fill: AlarmBtnNeedFill(); break;
    default: ButtonSingleImage::onTimer(slot);
    }
}

void BtnNeed::AlarmBtnNeedFill() {
    // The fill time is for a whole glass, so smaller changes finish sooner. With a maximum of 100
    // and 50 frames the step is 2, and 30 to 37 goes 32, 34, 36, 37.
    const double step = nFillMaxVal * FadeStep(seconds(gameData->needBtnFillTime));
    if (std::abs(nFillTarget - nFillVisible) <= step) {
        nFillVisible = nFillTarget;
        return;
    }
    nFillVisible += std::copysign(step, nFillTarget - nFillVisible);
    arm(Fill, 1);
}

void BtnNeed::AlarmBtnNeedHighlight() {
    const double step = FadeStep(seconds(gameData->needBtnSelTime));
    selAlphaVal = std::clamp(selAlphaVal + (isSelected ? step : -step), 0.0, 1.0);
    // Only a value strictly between the ends needs another step; the clamp makes it land exactly
    // on 0 or 1.
    if (selAlphaVal > 0 && selAlphaVal < 1)
        arm(Highlight, 1);
}

void BtnNeed::onPress() {
    if (!userData->isSleepMode && currentRoom() == rm_Game)
        ButtonSingleImage::onPress();
}

void BtnNeed::onClick() {
    PlaySound(ClickSound);
    BtnRoomChange(needID);
}

void BtnNeed::onDraw(Canvas& canvas) {
    if (isBlocked)
        return;
    const double share = nFillVisible / nFillMaxVal;
    BtnNeedDraw(canvas, position(), needID, share, selAlphaVal, alpha, buttonStyle());
    if (!isDebugMode)
        return;
    const double middle = y - liftAt(selAlphaVal);
    canvas.alignCentre();
    draw_text_outline(canvas, {x, middle - 30}, fmt::format("{:.0f}%", share * 100), Black, engine::Green, 24);
    draw_text_outline(canvas, {x, middle}, fmt::format("{:.4g}", nFillVisible), Black, engine::Cyan, 24);
}

} // namespace tobrik
