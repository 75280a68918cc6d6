#pragma once

#include "minigames/toilet/beer_jump/beer_jump_items.h"

// The windows behind the sills, and the women who throw flower pots from theirs.
namespace tobrik {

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

} // namespace tobrik
