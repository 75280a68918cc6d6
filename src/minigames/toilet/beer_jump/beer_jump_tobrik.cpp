/*
 * Drives the climber through a cycle: land() stops him on a sill and crouches, the TakeOff timer
 * launches him, and Airborne soon clears isJump so that he can be steered by tilt and land again.
 * A pot or a heap of poop breaks the cycle by ending play, after which he falls until he is far
 * enough below the screen to close the run. Zero velocity.y stands for resting on a sill, and the
 * sills and the helicopter rely on that too.
 */
#include "minigames/toilet/beer_jump/beer_jump_tobrik.h"

#include "core/sound.h"
#include "minigames/steering.h"
#include "minigames/toilet/beer_jump/beer_jump_game.h"
#include "minigames/toilet/beer_jump/beer_jump_sills.h"
#include "minigames/toilet/beer_jump/beer_jump_windows.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr double KeyStep = 10;
constexpr double JumpAnimationSpeed = 1.1;
/// From the landing to the take-off, in frames of the jump's animation.
constexpr double CrouchLength = 14;
constexpr double SpentShoes = 2;
constexpr double PotStun = 45;
constexpr double PoopSlip = 18;
constexpr double PoopDrop = 10;
/// How far below the screen he may fall before the run is over.
constexpr double FallOutDepth = 250;
constexpr double FlameDrop = 15;

// A controller must exist, since the result is dereferenced unchecked.
BeerJumpGameController& game() {
    return *first<BeerJumpGameController>();
}

/// The first instance of the class whose bounds hold one of the points, tried in order.
template <typename T>
T* under(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points)
        if (T* found = instanceAt<T>(point))
            return found;
    return nullptr;
}

} // namespace

void BeerJumpTobrik::onCreate() {
    PlayerMini::onCreate();
    drawShadow = false;
    scale = uniform(0.4);
    depth = BeerJumpDepth::Hero;
    play(Idle);
    setFrame(20);
}

void BeerJumpTobrik::start() {
    velocity = {};
    gravity = 0;
    // The first jump takes the same path as the later ones, through the crouch and the timer.
    crouch();
}

void BeerJumpTobrik::crouch() {
    play(Jump, JumpAnimationSpeed);
    setFrame(CrouchFrame);
    // Until Airborne clears this, land() ignores the sill underfoot and tilting has no effect.
    isJump = true;
    arm(TakeOff, CrouchLength * JumpAnimationSpeed);
}

void BeerJumpTobrik::freeze() {
    for (const int timer : {TakeOff, Airborne, AfterPoop, AfterPot})
        disarm(timer);
    animationSpeed = 0;
}

void BeerJumpTobrik::onTimer(int slot) {
    BeerJumpGameController& climb = game();
    switch (slot) {
    case TakeOff:
        if (climb.hasEnded())
            return;
        // Up is negative. With the default speeds and gravity 1 he rises about 450 px (30 squared
        // over 2), or about 1250 px with the shoes, against rows 300 px apart.
        velocity.y = -(haveSuperShooes ? climb.speedSuperJump : climb.speedJump);
        gravity = climb.tobrikGravity;
        arm(Airborne, SpentShoes);
        break;
    case Airborne:
        isJump = false;
        // The shoes serve one jump: picked up in the fall, read at the take-off and cleared here.
        haveSuperShooes = false;
        break;
    case AfterPoop:
        gravity = climb.tobrikGravity;
        velocity.y = PoopDrop;
        break;
    case AfterPot:
        animationSpeed = 0;
        // Hit in the crouch, he has no gravity and his take-off was cancelled, so he needs this to
        // fall. In flight gravity is already on.
        if (velocity.y == 0)
            gravity = climb.tobrikGravity;
        break;
    }
}

void BeerJumpTobrik::onStep() {
    PlayerMini::onStep();
    if (input().keyHeld(Key::Left))
        x -= KeyStep;
    if (input().keyHeld(Key::Right))
        x += KeyStep;

    // This comes before the hasEnded() test, because a hero who has been hit must still fall out
    // to close the run.
    if (y > viewHeight() + FallOutDepth && !OpenPanel()) {
        MiniBeerJump_Pause();
        MiniGame_DataEnd();
        destroy();
        return;
    }
    BeerJumpGameController& climb = game();
    if (climb.hasEnded())
        return;
    if (!isJump && climb.isGameRunning)
        x += SidewaysTilt() * climb.horizontalSpeed;
    // land() goes first: it zeroes velocity.y, so on a landing frame the broken sill and the shoes
    // are passed over. The pot check has no speed test and can cancel the take-off just armed.
    land();
    checkBrokenSill();
    checkPot();
    checkJetShoes();
}

void BeerJumpTobrik::land() {
    const Vec2 left = {x - collisionDistance, y + 1};
    const Vec2 right = {x + collisionDistance, y + 1};
    // The left point is tried first, so with a foot on each of two sills the left one counts.
    BeerJumpSill* sill = under<BeerJumpSill>({left, right});
    if (!sill || isJump || velocity.y <= 0)
        return;
    PlaySound("snd_BeerJumpJump");
    y = sill->bounds().top + 10;
    game().scoreRow(sill->position);
    velocity = {};
    // Without gravity velocity.y stays 0 through the crouch, which lets a moving sill carry him.
    gravity = 0;
    crouch();
}

void BeerJumpTobrik::checkBrokenSill() {
    // The points lie 15 px out against 35 px in land(), so a whole sill under either foot saves
    // him first.
    auto* sill = under<BeerJumpSillBroken>({{x - 15, y + 1}, {x + 15, y + 1}});
    if (!sill || velocity.y <= 0 || isJump)
        return;
    // His speed is left alone, so he drops straight through.
    gravity = game().tobrikGravity;
    sill->crumble();
}

void BeerJumpTobrik::checkPot() {
    // The points are at the top of his head, 10 px to either side.
    auto* pot = under<BeerJumpPot>({{x + 10, y - height()}, {x - 10, y - height()}});
    if (!pot)
        return;
    play(HitByPot);
    setFrame(0);
    game().endPlay();
    animationSpeed = 1;
    pot->destroy();
    PlaySound("snd_BeerJumpBonk");
    arm(AfterPot, PotStun);
    // The timers of the jump and the slip would otherwise give him a new speed after the hit.
    disarm(TakeOff);
    disarm(AfterPoop);
}

void BeerJumpTobrik::checkJetShoes() {
    auto* shoes = under<BeerJumpJetShoes>({{x, y + 1}, {x + collisionDistance, y + 1}, {x - collisionDistance, y + 1}});
    if (!shoes || velocity.y <= 0)
        return;
    haveSuperShooes = true;
    shoes->destroy();
    PlaySound("snd_BeerJumpShoes");
}

void BeerJumpTobrik::onCollisions() {
    checkPoop();
}

void BeerJumpTobrik::checkPoop() {
    if (BeerJumpHasEnded() || velocity.y <= 0)
        return;
    for (BeerJumpShit& poop : all<BeerJumpShit>()) {
        const Rect box = poop.bounds();
        const auto within = [this](double edge) { return edge >= x - 35 && edge <= x + 35; };
        // He must still be above the heap's own y, with one of its side edges within 35 px of him:
        // at x 200 an edge from 165 to 235 counts.
        if (!touches(poop) || y >= poop.y || !(within(box.left) || within(box.right)))
            continue;
        play(Soiled);
        setFrame(0);
        animationSpeed = 1;
        game().endPlay();
        // He hangs still while he slips, until AfterPoop restores gravity and sends him down at 10
        // px a frame.
        gravity = 0;
        velocity.y = 0;
        y = poop.y + 10;
        poop.smear();
        PlaySound("snd_BeerJumpSplat");
        arm(AfterPoop, PoopSlip);
        return;
    }
}

// He leaves by one side and comes back at the other.
void BeerJumpTobrik::onOutsideRoom() {
    // Below the bottom edge he is left alone, so that a fall is not turned into a move to the
    // other side.
    if (!game().isGameRunning || game().gameEnd || y >= viewHeight())
        return;
    x = x > viewWidth() ? 0 : viewWidth();
}

void BeerJumpTobrik::onAnimationEnd() {
    const BeerJumpGameController& climb = game();
    // The pot animation is not handled here, as the AfterPot timer stops it.
    if (climb.isGameRunning && !climb.gameEnd && plays(Jump)) {
        // He flies on, holding still.
        play(Idle, 0);
        setFrame(0);
    } else if (plays(Soiled)) {
        setFrame(SlippedFrame);
        animationSpeed = 0;
    }
}

void BeerJumpTobrik::onDraw(Canvas& canvas) {
    DrawPlayer(canvas);
    if (haveSuperShooes)
        drawJetShoes(canvas);
}

void BeerJumpTobrik::drawJetShoes(Canvas& canvas) {
    // The left shoe is the right one mirrored, by a negative horizontal scale.
    for (const auto& [bone, side] : {std::pair{"foot_left", -1.0}, std::pair{"foot_right", 1.0}}) {
        const auto foot = this->bone(bone);
        if (!foot)
            continue;
        const DrawStyle style{.scale = {side * scale.x, scale.y}, .angle = -foot->worldAngleX};
        canvas.draw("spr_BeerJumpTobrikJetShoes", foot->position(), style);
        canvas.draw("spr_BeerJumpFire", foot->position() + Vec2(0, FlameDrop),
                    {.frame = indexFire, .scale = style.scale, .angle = style.angle});
    }
    // The flame switches between frames 0 and 1 once a draw, after both feet, so the two flames
    // match.
    indexFire = 1 - indexFire;
}

} // namespace tobrik
