/*
 * Leads a hand through a fixed run of legs that only moves forward. Each onStep() first brings the
 * path up to date and then fades the hand in while it is enabled and under way, or out otherwise;
 * at an alpha of 0 it destroys itself. A leg without a target ends the path early.
 */
#include "home/tutorial/guide_hand.h"

#include "core/game_data.h"
#include "hero/player.h"
#include "home/items/inv_drag_sprite.h"
#include "home/items/inv_grid_item.h"

namespace tobrik {

namespace {

constexpr double alphaInc = 0.07;
/// How near the hand must come to a point to have reached it.
constexpr double Reach = 40;

std::optional<Vec2> heroPoint() {
    if (const Player* hero = first<Player>())
        return Vec2(hero->x, hero->y - 0.52 * hero->height());
    return std::nullopt;
}

} // namespace

void GuideHand::onCreate() {
    setSprite("spr_GuideHand");
    alpha = 0;
    // With no entry there is no first goal either, so the path ends in the first step and the hand
    // goes before it was ever seen.
    if (const InvGridItem* entry = InvGridItem::firstItem()) {
        moveTo({entry->x + entry->width(), entry->y - entry->height()});
        depth = entry->depth - 10;
    }
}

std::optional<Vec2> GuideHand::entryPoint() const {
    if (const InvGridItem* entry = InvGridItem::firstItem())
        return entry->position() + Vec2(-Reach, Reach);
    return std::nullopt;
}

void GuideHand::onStep() {
    followPath();
    const bool isShown = guideEnabled && path != Leg::Done;
    alpha = std::clamp(alpha + (isShown ? alphaInc : -alphaInc), 0.0, 1.0);
    if (alpha == 0)
        destroy();
}

void GuideHand::followPath() {
    // Velocity is left alone here, so the hand glides on while it fades out.
    if (IsItemInHand())
        path = Leg::Done;
    // The reach widens with the speed, as a hand that moves 60 a step could otherwise leap over a
    // circle of 40. Before the first headFor() the result means nothing, but only the two moving
    // legs read it.
    const bool hasArrived = (goal - position()).length() < std::max(Reach, velocity.length());

    switch (path) {
    case Leg::NotStarted: headFor(Leg::ToEntry, entryPoint(), gameData->ghShortSpd); break;
    case Leg::ToEntry:
        // Asks only whether there is still an entry; the goal stays where it was when the hand set
        // off.
        if (!entryPoint()) {
            path = Leg::Done;
        } else if (hasArrived) {
            velocity = {};
            stopInc = seconds(gameData->ghBreakTime);
            path = Leg::Pause;
        }
        break;
    case Leg::Pause:
        // Counts steps: a stopInc of 30 lets the hand leave on the 30th step of the pause.
        if (--stopInc <= 0)
            headFor(Leg::ToHero, heroPoint(), gameData->ghLongSpd);
        break;
    case Leg::ToHero:
        if (hasArrived) {
            velocity = {};
            path = Leg::Done;
        }
        break;
    case Leg::Done: break;
    }
}

void GuideHand::headFor(Leg leg, std::optional<Vec2> point, double speed) {
    path = point ? leg : Leg::Done;
    if (!point)
        return;
    goal = *point;
    velocity = polar(speed, headingOf(goal - position()));
}

} // namespace tobrik
