#pragma once

#include "minigames/toilet/beer_jump/beer_jump_items.h"

// The sills that the hero lands on, and what lies on them.
namespace tobrik {

/// A sill that the hero lands on. It fills one column, and now and then carries a pair of jet shoes.
class BeerJumpSill : public BeerJumpItem {
public:
    BeerJumpSill() = default;
    int position = 0; ///< The number of its row.

protected:
    enum class Shoes { Maybe, Never };
    explicit BeerJumpSill(Shoes shoes) : shoes(shoes) {}
    void onCreate() override;

private:
    Shoes shoes = Shoes::Maybe;
};

/// A sill that glides to and fro over three columns and carries whoever stands on it.
class BeerJumpSillMove : public BeerJumpSill {
public:
    BeerJumpSillMove() : BeerJumpSill(Shoes::Never) {}

    double leftSide = 0;
    double rightSide = 0;
    bool move = true;        ///< To the right.
    double acceleration = 2; ///< Its speed, px a frame.
    double translateX = 0;   ///< Where on it the hero stands, from its left edge; 0 for nobody.

private:
    void onCreate() override;
    void onStep() override;
    void onCollisions() override;
};

/// A sill that drops away once the hero has left it.
class BeerJumpSillDisappear : public BeerJumpSill {
public:
    bool isFalling = false;

private:
    enum Timer { Drop };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onCollisions() override;
};

/// A cracked sill, which crumbles under the hero's feet.
class BeerJumpSillBroken : public BeerJumpItem {
public:
    /// Falls to pieces, the first time only.
    void crumble();
    bool isCrumbling() const { return crumbling; }

private:
    void onCreate() override;
    void onAnimationEnd() override;

    bool crumbling = false;
};

/// A sill under a heap of poop.
class BeerJumpSillShit : public BeerJumpItem {
    void onCreate() override;
};

/// The heap on a soiled sill. Whoever lands in it slips and falls.
class BeerJumpShit : public BeerJumpItem {
public:
    void smear() { setSprite("spr_BeerJumpShitSmear"); }

private:
    void onCreate() override;
};

/// A pair of jet shoes on a sill, which send the next jump far higher.
class BeerJumpJetShoes : public BeerJumpItem {
    void onCreate() override;
};

} // namespace tobrik
