/*
 * Gives the sills their behaviour under the hero: gliding, dropping away or crumbling. They read
 * his velocity.y and isJump to tell standing from flying, while his own code decides where he
 * lands and calls crumble().
 */
#include "minigames/toilet/beer_jump/beer_jump_sills.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"

namespace tobrik {

namespace {

/// A sill fills its column, whatever the picture's width.
void fitToColumn(Instance& sill) {
    sill.scale = uniform(ColumnWidth() / Sprite("spr_BeerJumpWindowSill").width());
}

} // namespace

void BeerJumpSill::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpWindowSill", BeerJumpDepth::Sill);
    fitToColumn(*this);
    // One sill in 15 gets shoes, placed at its middle.
    if (shoes == Shoes::Maybe && randomInt(0, 14) == 14)
        create<BeerJumpJetShoes>({x + width() / 2, y});
}

void BeerJumpSillMove::onCreate() {
    // The base fits the scale to the column using the plain sill's picture, and only the picture
    // is swapped afterwards.
    BeerJumpSill::onCreate();
    setSprite("spr_BeerJumpSillMove");
    leftSide = x;
    // A third of the screen is two columns, so the sill covers three in all.
    rightSide = x + viewWidth() / 3;
}

void BeerJumpSillMove::onStep() {
    if (BeerJumpHasEnded())
        return;
    if (move) {
        // The clamp makes x equal the side exactly, which turns move round for the next frame.
        x = std::min(x + acceleration, rightSide);
        move = x < rightSide;
    } else {
        x = std::max(x - acceleration, leftSide);
        move = x <= leftSide;
    }
}

void BeerJumpSillMove::onCollisions() {
    auto* hero = first<BeerJumpTobrik>();
    if (!hero || !touches(*hero))
        return;
    // Any vertical speed means he is not standing here, so the old offset is forgotten and the
    // next landing takes a new one.
    if (hero->velocity.y != 0) {
        translateX = 0;
        return;
    }
    if (hero->x > x - 45 && hero->x < x + width() + 45) {
        // The offset is taken once, on the first frame of standing; after that he is set to the
        // same place on the sill each frame.
        if (translateX == 0)
            translateX = hero->x - x;
        hero->x = x + translateX;
    }
}

void BeerJumpSillDisappear::onCreate() {
    BeerJumpSill::onCreate();
    setSprite("spr_BeerJumpSillDisappear");
}

void BeerJumpSillDisappear::onCollisions() {
    const auto* hero = first<BeerJumpTobrik>();
    // isJump is set on landing, so the countdown begins while he still crouches on the sill.
    if (hero && hero->isJump && !isFalling && touches(*hero))
        arm(Drop, 5);
}

void BeerJumpSillDisappear::onTimer(int) {
    if (!BeerJumpHasEnded())
        isFalling = true;
}

void BeerJumpSillDisappear::onStep() {
    if (isFalling && !BeerJumpHasEnded())
        y += 15;
}

void BeerJumpSillBroken::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpSillBroken", BeerJumpDepth::Sill);
    fitToColumn(*this);
}

// The crumbling sill is a figure about its middle, where the whole one stood from its corner.
void BeerJumpSillBroken::crumble() {
    // The hero may call this on several frames as he falls through; a second pass would shift the
    // sill again and restart its animation.
    if (std::exchange(crumbling, true))
        return;
    setSprite("spr_BeerJumpWindowSillBroken");
    skeleton().setAnimation("rozpad_1");
    animationSpeed = 1.5;
    x += width() / 2;
    y += height() / 2;
}

void BeerJumpSillBroken::onAnimationEnd() {
    const std::string& animation = skeleton().animation();
    if (animation == "rozpad_1" || animation == "rozpad_2" || animation == "rozpad_3")
        destroy();
}

void BeerJumpSillShit::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpSillShit", BeerJumpDepth::Sill);
    fitToColumn(*this);
}

void BeerJumpShit::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpShit", BeerJumpDepth::Poop, uniform(0.7));
}

void BeerJumpJetShoes::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpJetShoes", BeerJumpDepth::JetShoes, uniform(0.6));
}

} // namespace tobrik
