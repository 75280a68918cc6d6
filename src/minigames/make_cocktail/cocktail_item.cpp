#include "minigames/make_cocktail/cocktail_item.h"

#include "core/sound.h"
#include "minigames/make_cocktail/make_cocktail_game.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view AcceptSound = "snd_CocktailAccept";
constexpr std::string_view FailSound = "snd_Fail";

constexpr double ItemDepth = -10;
constexpr double DraggedDepth = -15;

constexpr double FadeStep = 0.05;   ///< Of an ingredient's opacity, a frame.
constexpr double PopDrop = 10;      ///< Pixels a frame, down and then up, as an ingredient appears.
constexpr double FlyBackSpeed = 50; ///< Pixels a frame.

MakeCocktailController* game() {
    return first<MakeCocktailController>();
}

/// Nearly there: the fades step by a twentieth, which sums with a little error.
bool reached(double value, double target) {
    return value >= target - 1e-9;
}

} // namespace

bool CocktailItem::canBeTaken() const {
    const MakeCocktailController* controller = game();
    return state == CocktailItemState::Ready && controller && !controller->isDrag && !controller->gamePause &&
           !controller->gameEnd;
}

void CocktailItem::freeze() {
    velocity = {};
    disarm(Appear);
    state = CocktailItemState::Frozen;
}

void CocktailItem::onCreate() {
    setSprite(fmt::format("spr_CocktailItem_{}", type));
    depth = ItemDepth;
    ButtonSingleImage::onCreate();
    if (const MakeCocktailController* controller = game())
        scale = uniform(controller->scale);
    alpha = 0;
    addScale = 0.05 * scale.x;
    arm(Appear, randomInt(5, 45));
}

void CocktailItem::onTimer(int slot) {
    if (slot != Appear) {
        ButtonSingleImage::onTimer(slot);
        return;
    }
    if (state != CocktailItemState::Hidden)
        return;
    scale = uniform(0.1);
    alpha = 0.1;
    state = CocktailItemState::Appearing;
}

void CocktailItem::onPress() {
    if (canBeTaken())
        ButtonSingleImage::onPress();
}

void CocktailItem::onPressed() {
    MakeCocktailController* controller = game();
    if (!controller || controller->gameEnd || controller->isDrag || state != CocktailItemState::Ready)
        return;
    controller->isDrag = true;
    state = CocktailItemState::Dragged;
    depth = DraggedDepth;
}

void CocktailItem::onClick() {
    if (MakeCocktailController* controller = game(); controller && state == CocktailItemState::Dragged)
        controller->isDrag = false;
}

void CocktailItem::onStep() {
    const MakeCocktailController* controller = game();
    if (!controller || controller->gameEnd)
        return;
    switch (state) {
    case CocktailItemState::Appearing: appear(); break;
    case CocktailItemState::Vanishing: vanish(); break;
    case CocktailItemState::FlyingBack: flyBack(); break;
    default: break;
    }
}

void CocktailItem::appear() {
    scale += uniform(addScale);
    alpha += FadeStep;
    y += alpha <= 0.5 ? PopDrop : -PopDrop;
    if (!reached(alpha, 1))
        return;
    moveTo(startPlace());
    alpha = 1;
    scale = uniform(game()->scale);
    state = CocktailItemState::Ready;
}

void CocktailItem::vanish() {
    scale -= uniform(addScale);
    alpha -= FadeStep;
    if (alpha <= 0.1 + 1e-9)
        destroy();
}

void CocktailItem::flyBack() {
    const Vec2 way = startPlace() - position();
    const double distance = way.length();
    if (distance > FlyBackSpeed) {
        moveTo(position() + way * (FlyBackSpeed / distance));
        return;
    }
    moveTo(startPlace());
    depth = ItemDepth;
    state = game()->gameEnd ? CocktailItemState::Frozen : CocktailItemState::Ready;
}

void CocktailItem::ReactOnItemRealaseMakeCocktail() {
    MakeCocktailController* controller = game();
    if (state != CocktailItemState::Dragged || !controller || !controller->blender)
        return;
    Blender& blender = *controller->blender;
    if (!blender.covers(position())) {
        state = CocktailItemState::FlyingBack;
        return;
    }
    state = CocktailItemState::Vanishing;
    std::vector<int>& missing = controller->recipe;
    const auto wanted = std::ranges::find(missing, type);
    if (wanted == missing.end()) {
        PlaySound(FailSound);
        controller->endGame();
        return;
    }
    PlaySound(AcceptSound);
    missing.erase(wanted);
    const int total = std::max(1, controller->quantityElements);
    blender.percent = static_cast<double>(total - std::ssize(missing)) / total * blender.highFill;
    if (missing.empty())
        controller->StartShakeCocktail();
}

void CocktailItem::onDraw(Canvas& canvas) {
    if (state != CocktailItemState::Hidden)
        ButtonSingleImage::onDraw(canvas);
}

} // namespace tobrik
