/*
 * Animates the level pane from the values it shows toward the real ones in userData. catchUp
 * chooses a target and arms the Fill timer; fill raises the liquid frame by frame, and a full
 * glass below the real level passes to RollOver, where fadeOutFill empties it and moves one level
 * up. After such a step catchUp is asked again, so gains that arrive meanwhile are picked up.
 * Drawing uses the shown values, which may lag behind the user data.
 */
#include "home/progress/label_character.h"

#include "core/draw_text.h"
#include "core/game_data.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "home/drawing.h"
#include "home/home.h"
#include "home/progress/experience.h"
#include "services/services.h"

namespace tobrik {

namespace {
constexpr double BuffIconPitch = 25;
enum BadgeFrame { BadgeBack, BadgeGloss };
enum FillFrame { ExperienceFill, TopLevelFill };
} // namespace

void UpdateCharacterLabel() {
    for (LabelCharacter& pane : all<LabelCharacter>())
        pane.catchUp();
}

void LabelCharacter::onCreate() {
    setSprite("spr_LabelCharacter");
    ButtonSingleImage::onCreate();
    setBlock(Block::W_PLAYER);
    // Starts on the real values, so a new pane doesn't replay old progress.
    showLevel(userData->level, userData->experience);
    drawPlayerState = userData->playerState;
    UpdateTimeDisplay();
}

void LabelCharacter::showLevel(int level, double experience) {
    drawLevel = level;
    drawExperience = experience;
    // At least 1, because the fill level and the speed are divided by it.
    drawExperienceMax = std::max(1, GetExperienceNeeded(level));
    drawExperienceAlpha = 1;
}

bool LabelCharacter::capHit() const {
    return drawLevel >= gameData->lvlCap;
}

void LabelCharacter::catchUp() {
    // A running animation is left alone; it reads the real values again when its step ends.
    if (isArmed(Fill) || isArmed(RollOver))
        return;
    // There is no animation downward: a lower real level is shown at once.
    if (drawLevel > userData->level) {
        showLevel(userData->level, userData->experience);
        drawPlayerState = userData->playerState;
        return;
    }

    const bool isBehind = drawLevel < userData->level;
    // While a level is behind, the target is the top of the glass. The same holds when an age
    // advance is due, although the experience is kept one point short.
    drawTarget = isBehind || userData->ageAdvance ? drawExperienceMax : userData->experience;
    // A gain of less than half a frame's worth waits for the next one.
    const double frames = std::max(1.0, gameData->expPanelFillTime) * (drawTarget - drawExperience) / drawExperienceMax;
    // With a fill time of 30 and a level of 100, a gain of 1 is 0.3 frames and waits, while 2 is
    // 0.6 and starts. Being behind starts it regardless, or a glass that is already full would not
    // turn over.
    if (isBehind || frames >= 0.5)
        arm(Fill, 1);
}

void LabelCharacter::rollOver() {
    drawExperience = drawExperienceMax;
    // Otherwise both timers could run and move the glass at once.
    disarm(Fill);
    arm(RollOver, 1);
}

void LabelCharacter::onTimer(int slot) {
    switch (slot) {
    case Leave:
        SendAnalytics("ui", "room", "character");
        RoomSwitch(rm_Character);
        break;
    case Fill: fill(); break;
    case RollOver: fadeOutFill(); break;
    default: ButtonSingleImage::onTimer(slot);
    }
}

void LabelCharacter::fill() {
    // The step is a share of the whole glass, so filling it takes equally long at each level.
    drawExperience = std::min(drawTarget, drawExperience + drawExperienceMax * FadeStep(gameData->expPanelFillTime));
    // Below the target it goes on. A glass that isn't full, or that is full on the real level,
    // looks for a newer target. A full one below the real level fades to the next, except that the
    // top level appears at once.
    if (drawExperience < drawTarget)
        arm(Fill, 1);
    else if (drawExperience < drawExperienceMax || drawLevel >= userData->level)
        catchUp();
    else if (drawLevel + 1 >= gameData->lvlCap)
        showLevel(drawLevel + 1, 0);
    else
        arm(RollOver, 1);
}

void LabelCharacter::fadeOutFill() {
    drawExperienceAlpha -= FadeStep(gameData->expPanelFadeTime);
    if (drawExperienceAlpha > 0) {
        arm(RollOver, 1);
        return;
    }
    showLevel(drawLevel + 1, 0);
    // Taken from the shown level, not from userData, so the face changes together with the number.
    drawPlayerState = AgeAtLevel(drawLevel);
    catchUp();
}

void LabelCharacter::onClick() {
    PlaySound(ClickSound);
    create<RoomLeaveAnim>();
    // The room changes after the leaving animation has had its time.
    arm(Leave, seconds(RoomLeaveAnim::TimeToLeaveRoom));
}

void LabelCharacter::onDraw(Canvas& canvas) {
    canvas.draw(sprite(), position(), buttonStyle());

    DrawStyle style = pressedStyle();
    style.tint = mix(style.tint, tint, 0.5);
    drawBadge(canvas, style);
    canvas.draw("spr_AgeIcon", position(), WithFrame(style, indexOf(drawPlayerState)));

    Vec2 iconPosition = {x, y + sprite().height() / 2 + 16};
    for (const BuffKind kind : buffIco) {
        canvas.draw("spr_BuffIcon", iconPosition, WithFrame(style, indexOf(kind)));
        // Further buffs line up to the left, 25 apart.
        iconPosition.x -= BuffIconPitch;
    }
}

void LabelCharacter::drawBadge(Canvas& canvas, DrawStyle style) const {
    const Sprite badge = "spr_LevelBadge";
    const Sprite liquid = "spr_LevelFill";
    const Vec2 centre = position() + sprite().origin() - liquid.size() / 8;

    // Back, liquid and gloss must be drawn in this order for the liquid to lie inside the glass.
    canvas.draw(badge, centre, WithFrame(style, BadgeBack));
    if (capHit()) {
        canvas.draw(liquid, centre, WithFrame(style, TopLevelFill));
    } else {
        DrawStyle fillStyle = WithFrame(style, ExperienceFill);
        fillStyle.alpha *= drawExperienceAlpha;
        // 50 of 200 experience fills a quarter. Just the liquid fades during a rollover; the badge
        // keeps its alpha.
        DrawFilledTo(canvas, liquid, centre, drawExperience / drawExperienceMax, fillStyle);
    }
    canvas.draw(badge, centre, WithFrame(style, BadgeGloss));

    canvas.alignCentre();
    canvas.alpha = style.alpha;
    draw_text_outline(canvas, centre, std::to_string(drawLevel), Black, White, 32);
}

} // namespace tobrik
