#pragma once

#include "core/prelude.h"

// What the front of the block of flats is made of, and what flies past it.
namespace tobrik {

/// How near each part of the climb is drawn: the smaller, the nearer.
namespace BeerJumpDepth {
inline constexpr double Hero = 5;
inline constexpr double Pot = 10;
inline constexpr double Helicopter = 12;
inline constexpr double JetShoes = 20;
inline constexpr double Poop = 22;
inline constexpr double Sill = 25;
inline constexpr double Window = 30;
inline constexpr double Curtain = 31;
inline constexpr double Woman = 32;
inline constexpr double StartBase = 35;
inline constexpr double Wall = 40;
inline constexpr double Decoration = 50;
} // namespace BeerJumpDepth

/// The width of one of the building's six columns.
inline double ColumnWidth() {
    return viewWidth() / 6;
}

/// Whether the hero has been hit or the run is over: then nothing but the hero's own fall and the view goes on.
bool BeerJumpHasEnded();

/// A part of the building, which scrolls down as the hero climbs. It goes once it lies well below the screen.
class BeerJumpItem : public Instance {
protected:
    void onOutsideRoom() override;
};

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

/// A plain window behind a sill.
class BeerJumpWindow : public BeerJumpItem {
public:
    /// The size at which a window fills its column, with a margin either side.
    static double scaleFor(const Sprite& window);

private:
    void onCreate() override;
};

/// A woman in her window, who throws flower pots at whoever climbs below.
class BeerJumpBaba : public BeerJumpItem {
public:
    Colour backgroundColour = rgb(60, 70, 92);
    bool active = false;

    void freeze();

private:
    enum Timer { Play, Throw };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
};

/// The window of a woman. When the hero reaches it, she draws the curtains on him.
class BeerJummpWindowBaba : public BeerJumpItem {
public:
    Handle<BeerJumpBaba> baba;

private:
    void onCreate() override;
    void onCollisions() override;
};

/// One half of a pair of curtains, which closes once and stays closed.
class BeerJumpCurtain : public BeerJumpItem {
    void onCreate() override;
    void onAnimationEnd() override;
};

/// A flower pot thrown from a window. It falls straight down the screen, spinning.
class BeerJumpPot : public Instance {
public:
    double acceleration = 25; ///< Its fall, px a frame.
    bool stop = false;

private:
    void onCreate() override;
    void onStep() override;
};

/// A helicopter that crosses the screen from right to left, and blows a hero in the air away from it.
class BeerJumpHelicopter : public Instance {
public:
    double speedMove = 5;

private:
    void onCreate() override;
    void onStep() override;
};

/// Graffiti, cracks and such on the wall, behind everything else.
class BeerJumpAddFeature : public BeerJumpItem {
    void onCreate() override;
};

/// The pavement that the hero starts on.
class BeerJumpBottomStart : public BeerJumpItem {
    void onCreate() override;
    void onOutsideRoom() override { destroy(); }
};

/// The ground floor of the block, above the pavement.
class BeerJumpWall : public BeerJumpItem {
    void onCreate() override;
};

} // namespace tobrik
