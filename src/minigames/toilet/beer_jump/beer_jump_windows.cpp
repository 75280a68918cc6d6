/*
 * Runs the windows behind the sills. A woman's window creates the woman at its top middle and
 * keeps a handle to her; two timers, each arming the other, then make her throw pots. When the
 * player touches the window after she has woken, the window puts two curtain halves in her place
 * and destroys her.
 */
#include "minigames/toilet/beer_jump/beer_jump_windows.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"

namespace tobrik {

namespace {

constexpr double CurtainSpeed = 0.5;
constexpr int CurtainClosedFrame = 9;
constexpr double PotSpin = 25;
/// The frame of the woman's throw at which the pot has left her hands.
constexpr double ThrownFrame = 10;

} // namespace

double BeerJumpWindow::scaleFor(const Sprite& window) {
    return (ColumnWidth() - 20) / window.width();
}

void BeerJumpWindow::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpWindow", BeerJumpDepth::Window);
    setFrame(randomInt(0, 1));
    animationSpeed = 0;
    scale = uniform(scaleFor(sprite()));
    x += 10;
}

void BeerJummpWindowBaba::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpWindowBaba", BeerJumpDepth::Window);
    scale = uniform(BeerJumpWindow::scaleFor(sprite()));
    x += 10;
    // The window is scaled and shifted first, because the woman takes her place and size from it.
    BeerJumpBaba& woman = create<BeerJumpBaba>({x + width() / 2, y});
    woman.scale = scale;
    baba = woman;
}

void BeerJummpWindowBaba::onCollisions() {
    if (!baba || !baba->active || !touching<PlayerMini>(*this))
        return;
    // A negative horizontal scale mirrors the second curtain, so one sprite serves both halves.
    // She is destroyed only afterwards, since both take their position from her.
    for (const double side : {1, -1}) {
        BeerJumpCurtain& curtain = create<BeerJumpCurtain>(baba->position());
        curtain.scale = {scale.x * side, scale.y};
    }
    baba->destroy();
}

void BeerJumpBaba::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpBaba", BeerJumpDepth::Woman);
    animationSpeed = 0;
}

void BeerJumpBaba::onStep() {
    // She wakes once, when she is less than 100 px above the top of the screen; active keeps this
    // from arming the timer again.
    if (y > -100 && !active) {
        active = true;
        arm(Play, 1);
    }
}

void BeerJumpBaba::onTimer(int slot) {
    if (BeerJumpHasEnded())
        return;
    if (slot == Play) {
        // Between throws she has put her hands to another pot.
        skeleton().setSkin("default");
        animationSpeed = 1;
        arm(Throw, seconds(1));
    } else if (active) {
        create<BeerJumpPot>(position()).scale = scale;
        setFrame(ThrownFrame);
        animationSpeed = 0;
        skeleton().emptySlot("donica");
        arm(Play, 1);
    }
}

void BeerJumpBaba::freeze() {
    // Both timers must go, since either one would arm the other and restart the throws.
    disarm(Play);
    disarm(Throw);
    animationSpeed = 0;
}

// The dark room behind her, which the window's frame then borders.
void BeerJumpBaba::onDraw(Canvas& canvas) {
    canvas.colour = backgroundColour;
    canvas.fillRect({x - 50 * scale.x, y - 100 * scale.y, x + 50 * scale.x, y});
    canvas.resetPen();
    drawSelf(canvas);
}

void BeerJumpCurtain::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpCurtain", BeerJumpDepth::Curtain);
    animationSpeed = CurtainSpeed;
}

void BeerJumpCurtain::onAnimationEnd() {
    setFrame(CurtainClosedFrame);
    animationSpeed = 0;
}

void BeerJumpPot::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpPot", BeerJumpDepth::Pot);
}

void BeerJumpPot::onStep() {
    if (stop)
        return;
    angle += PotSpin;
    // The value is added to y itself, so the pot falls at a steady 25 px a frame.
    y += acceleration;
    if (y > viewHeight() + 50)
        destroy();
}

} // namespace tobrik
