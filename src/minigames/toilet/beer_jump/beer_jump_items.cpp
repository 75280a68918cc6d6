#include "minigames/toilet/beer_jump/beer_jump_items.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"

namespace tobrik {

namespace {

/// A sill fills its column, whatever the picture's width.
void fitToColumn(Instance& sill) {
    sill.scale = uniform(ColumnWidth() / Sprite("spr_BeerJumpWindowSill").width());
}

/// Sills, windows and the rest in a row each say where they stand, not how deep; this gives them that.
void placeAt(Instance& item, const Sprite& picture, double depth, Vec2 scale = {1, 1}) {
    item.setSprite(picture);
    item.depth = depth;
    item.scale = scale;
}

constexpr double CurtainSpeed = 0.5;
constexpr int CurtainClosedFrame = 9;
constexpr double PotSpin = 25;
constexpr double HelicopterY = 175;
/// The frame of the woman's throw at which the pot has left her hands.
constexpr double ThrownFrame = 10;

} // namespace

bool BeerJumpHasEnded() {
    const auto* game = first<BeerJumpGameController>();
    return !game || game->hasEnded();
}

void BeerJumpItem::onOutsideRoom() {
    if (y > viewHeight() + 150)
        destroy();
}

void BeerJumpSill::onCreate() {
    placeAt(*this, "spr_BeerJumpWindowSill", BeerJumpDepth::Sill);
    fitToColumn(*this);
    if (shoes == Shoes::Maybe && randomInt(0, 14) == 14)
        create<BeerJumpJetShoes>({x + width() / 2, y});
}

void BeerJumpSillMove::onCreate() {
    BeerJumpSill::onCreate();
    setSprite("spr_BeerJumpSillMove");
    leftSide = x;
    rightSide = x + viewWidth() / 3;
}

void BeerJumpSillMove::onStep() {
    if (BeerJumpHasEnded())
        return;
    if (move) {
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
    if (hero->velocity.y != 0) {
        translateX = 0;
        return;
    }
    if (hero->x > x - 45 && hero->x < x + width() + 45) {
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
    placeAt(*this, "spr_BeerJumpSillBroken", BeerJumpDepth::Sill);
    fitToColumn(*this);
}

// The crumbling sill is a figure about its middle, where the whole one stood from its corner.
void BeerJumpSillBroken::crumble() {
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
    placeAt(*this, "spr_BeerJumpSillShit", BeerJumpDepth::Sill);
    fitToColumn(*this);
}

void BeerJumpShit::onCreate() {
    placeAt(*this, "spr_BeerJumpShit", BeerJumpDepth::Poop, uniform(0.7));
}

void BeerJumpJetShoes::onCreate() {
    placeAt(*this, "spr_BeerJumpJetShoes", BeerJumpDepth::JetShoes, uniform(0.6));
}

double BeerJumpWindow::scaleFor(const Sprite& window) {
    return (ColumnWidth() - 20) / window.width();
}

void BeerJumpWindow::onCreate() {
    placeAt(*this, "spr_BeerJumpWindow", BeerJumpDepth::Window);
    setFrame(randomInt(0, 1));
    animationSpeed = 0;
    scale = uniform(scaleFor(sprite()));
    x += 10;
}

void BeerJummpWindowBaba::onCreate() {
    placeAt(*this, "spr_BeerJumpWindowBaba", BeerJumpDepth::Window);
    scale = uniform(BeerJumpWindow::scaleFor(sprite()));
    x += 10;
    BeerJumpBaba& woman = create<BeerJumpBaba>({x + width() / 2, y});
    woman.scale = scale;
    baba = woman;
}

void BeerJummpWindowBaba::onCollisions() {
    if (!baba || !baba->active || !touching<PlayerMini>(*this))
        return;
    for (const double side : {1, -1}) {
        BeerJumpCurtain& curtain = create<BeerJumpCurtain>(baba->position());
        curtain.scale = {scale.x * side, scale.y};
    }
    baba->destroy();
}

void BeerJumpBaba::onCreate() {
    placeAt(*this, "spr_BeerJumpBaba", BeerJumpDepth::Woman);
    animationSpeed = 0;
}

void BeerJumpBaba::onStep() {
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
    placeAt(*this, "spr_BeerJumpCurtain", BeerJumpDepth::Curtain);
    animationSpeed = CurtainSpeed;
}

void BeerJumpCurtain::onAnimationEnd() {
    setFrame(CurtainClosedFrame);
    animationSpeed = 0;
}

void BeerJumpPot::onCreate() {
    placeAt(*this, "spr_BeerJumpPot", BeerJumpDepth::Pot);
}

void BeerJumpPot::onStep() {
    if (stop)
        return;
    angle += PotSpin;
    y += acceleration;
    if (y > viewHeight() + 50)
        destroy();
}

void BeerJumpHelicopter::onCreate() {
    placeAt(*this, "spr_BeerJumpHelicopter", BeerJumpDepth::Helicopter);
    moveTo({viewWidth() + width() / 2, HelicopterY});
}

void BeerJumpHelicopter::onStep() {
    if (BeerJumpHasEnded())
        return;
    x -= speedMove;
    if (x < -width() / 2) {
        destroy();
        return;
    }
    auto* hero = first<BeerJumpTobrik>();
    const auto* game = first<BeerJumpGameController>();
    if (hero && game && hero->velocity.y != 0) {
        const double push = game->score() / 200.0;
        hero->x += hero->x < x ? -push : push;
    }
}

void BeerJumpAddFeature::onCreate() {
    placeAt(*this, "spr_BeerJumpAddFeature", BeerJumpDepth::Decoration);
    setFrame(randomInt(0, 2));
    animationSpeed = 0;
}

void BeerJumpBottomStart::onCreate() {
    placeAt(*this, "spr_BeerJumpBottomStart", BeerJumpDepth::StartBase);
}

void BeerJumpWall::onCreate() {
    placeAt(*this, "spr_BeerJumpWall", BeerJumpDepth::Wall);
}

} // namespace tobrik
