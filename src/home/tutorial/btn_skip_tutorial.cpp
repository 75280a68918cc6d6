/*
 * Treats the tutorial as a walk along one fixed list of steps and draws how far it has come.
 * Events arrive through TutorialProgress, and report() accepts a step only if it is the next in
 * the list. On creation, rebuild() feeds the steps that the user data implies through the same
 * report(), so both ways obey the same order. From then on onStep() eases the bar and the
 * objective texts toward the state that report() left.
 */
#include "home/tutorial/btn_skip_tutorial.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/particles.h"
#include "core/rooms.h"
#include "core/texts.h"
#include "hero/player.h"
#include "home/drawing.h"
#include "home/flat/btn_photo.h"
#include "home/items/inventory.h"

namespace tobrik {

namespace {

using enum TutorialStep;
// The first four entries are the baby's steps and the other six the kid's. The order matters, as
// report() compares a step with the entry at progressNext alone.
constexpr std::array progressStack = {Eat, Eat, FallAsleep, WakeUp, PlayGame, Buy, Eat, Eat, FallAsleep, WakeUp};
// Has to match the number of baby steps at the head of progressStack, because a kid's count starts
// at this index.
constexpr int BabySteps = 4;
constexpr int MealsPerStage = 2;

constexpr int StripePeriod = 42;
constexpr Colour Teal = rgb(54, 219, 202);
constexpr Colour SkipOutline = rgb(219, 59, 54);
enum BarFrame { Trough, Rim };

double fullBarWidth() {
    return 0.9 * Sprite("spr_TutorialBar").width();
}

std::string objectiveText(int stepsDone) {
    return GetText(fmt::format("tutorial_obj#obj_{}", stepsDone));
}

} // namespace

void TutorialProgress(TutorialStep step) {
    for (BtnSkipTutorial& box : all<BtnSkipTutorial>())
        box.report(step);
}

void BtnSkipTutorial::onCreate() {
    if (userData->level > LastTutorialLevel) {
        destroy();
        return;
    }
    setSprite("spr_BtnSkipTutorial");
    ButtonSingleImage::onCreate();
    ResolutionPosFix(*this, HAlign::Right, VAlign::Bottom);
    if (const Player* hero = first<Player>())
        depth = hero->depth - 1;

    const BtnPhoto* photo = first<BtnPhoto>();
    // Without a photo button to hang from, the objective stands clear above the box.
    objCur.position = {viewWidth() - 20, photo ? photo->y + 150 : titleY() - 150};
    rebuild();
    // Set after rebuild(), so the bar appears at its present length at once instead of growing
    // from 0: a kid with 6 of the 10 steps done starts at 0.6 of the full width.
    imgProgressWidth = fullBarWidth() * progress();
}

// The tasks count what is still to be done, and the reports must come in the order of
// progressStack. A kid with game 0 and food 1 starts at 4; PlayGame leads to 5, Buy to 6 and one
// Eat to 7. The sleep flag then changes nothing, since the entry at 7 is another Eat.
void BtnSkipTutorial::rebuild() {
    const bool isKid = userData->playerState == AgeStage::Kid;
    const AgeTasks& tasks = userData->ageAdvReq;
    progressNext = isKid ? BabySteps : 0;
    objCur.text = objectiveText(progressNext);

    if (isKid && tasks.game < 1)
        report(PlayGame);
    // A meal already eaten counts as proof of a purchase, since the fridge may be empty again by
    // then.
    if (isKid && (tasks.food < MealsPerStage || CountInventory(InventoryType::Fridge) > 0))
        report(Buy);
    for (int meals = tasks.food; meals < MealsPerStage; ++meals)
        report(Eat);
    if (userData->isSleepMode)
        report(FallAsleep);
}

void BtnSkipTutorial::report(TutorialStep step) {
    // The bounds test has to stand before the lookup: after the last step progressNext is 10, one
    // past the final entry.
    if (userData->isAdult() || progressNext >= std::ssize(progressStack) || progressStack[progressNext] != step)
        return;
    ++progressNext;
    // The old text takes over at full strength from where it stood, while the new one starts
    // invisible in the same place.
    objPrv = {objCur.text, objCur.position, 1};
    objCur = {objectiveText(progressNext), objCur.position, 0};
    particle_create(Burst::Flare, {x, barY() - Sprite("spr_TutorialFill").origin().y}, depth - 1);
    particle_create(Burst::Flare, objCur.position, depth - 1);
}

double BtnSkipTutorial::progress() const {
    return static_cast<double>(progressNext) / progressStack.size();
}

double BtnSkipTutorial::titleY() const {
    // The first two terms give the top edge of the box; the title lies below it by as much as the
    // button's origin lies below the button's top.
    return y - Sprite("spr_TutorialBox").origin().y + sprite().origin().y;
}

// Midway between title and button, raised by 10: a title at 400 and a button at 600 put the bar at
// 490.
double BtnSkipTutorial::barY() const {
    return (titleY() + y) / 2 - 10;
}

void BtnSkipTutorial::onClick() {
    SkipTutorial();
}

void BtnSkipTutorial::onStep() {
    // The offset runs from 0 to 41 and starts over, which shows no jump as long as the stripes
    // repeat every 42 pixels.
    if (imgProgressWidth > 0)
        imgProgressLeft = (imgProgressLeft + 1) % StripePeriod;
    // Grows by one pixel a step and stops at the length that the steps done call for.
    imgProgressWidth = std::min(imgProgressWidth + 1, fullBarWidth() * progress());
    // The new text is fully there after about 25 steps; the old one is gone after about 40, having
    // sunk by 120.
    objCur.alpha = std::min(1.0, objCur.alpha + 0.04);
    if (objPrv.alpha > 0) {
        objPrv.alpha -= 0.025;
        objPrv.position.y += 3;
    }
}

void BtnSkipTutorial::drawBox(Canvas& canvas) const {
    canvas.draw("spr_TutorialBox", position(), {.tint = engine::Cyan});
    canvas.draw(sprite(), position(), buttonStyle());
}

void BtnSkipTutorial::onDraw(Canvas& canvas) {
    canvas.draw("spr_TutorialBox", position(), {.tint = engine::Cyan});
    ButtonSingleImage::onDraw(canvas);
    drawBar(canvas);

    canvas.alignCentre();
    draw_text_outline(canvas, {x, titleY()}, GetText("main#tutorial"), White, Teal, 24);
    draw_text_outline(canvas, {x, barY()}, fmt::format("{:.0f}%", progress() * 100), White, Teal, 32);
    draw_text_outline(canvas, position(), GetText("main#skiptut"), SkipOutline, White, 32);
    drawObjectives(canvas);
}

void BtnSkipTutorial::drawBar(Canvas& canvas) const {
    const Sprite bar = "spr_TutorialBar";
    const Sprite stripes = "spr_TutorialFill";
    canvas.draw(bar, {x, barY()}, {.frame = Trough, .tint = engine::Cyan});
    // Only the cut-out part of the picture moves with imgProgressLeft, so the stripes scroll while
    // the left end of the bar stays in place.
    canvas.drawPart(stripes, Rect::at({imgProgressLeft, 0}, {imgProgressWidth, stripes.height()}),
                    {x - fullBarWidth() / 2, barY() - stripes.origin().y},
                    {.tint = mix(Orange, engine::Green, progress())});
    // Drawn last, so that the rim lies over the fill.
    canvas.draw(bar, {x, barY()}, {.frame = Rim, .tint = engine::Cyan});
}

void BtnSkipTutorial::drawObjectives(Canvas& canvas) const {
    canvas.draw("spr_TutorialObjective", objCur.position);
    canvas.align(HAlign::Right, VAlign::Middle);
    draw_text_outline(canvas, objCur.position - Vec2(0, 15), GetText("main#tutorial_objective"), engine::DarkGrey, Teal,
                      16);
    canvas.vAlign = VAlign::Top;
    for (const Objective* objective : {&objPrv, &objCur}) {
        canvas.alpha = objective->alpha;
        if (objective->alpha > 0)
            draw_text_outline(canvas, objective->position, objective->text, White, Teal, 24);
    }
}

} // namespace tobrik
