#include "minigames/jumping_rope/rope.h"

#include "core/sound.h"
#include "minigames/jumping_rope/jumping_rope_game.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr Colour Ink = rgb(0x2b1d3a);
constexpr Colour Cord = rgb(0xff5fae);
constexpr double InkWidth = 13;
constexpr double CordWidth = 7;
constexpr int CordPoints = 28;
/// How far the cord bows out beyond his hands.
constexpr double Bow = 34;
/// Frames in which it wraps round his feet after a trip.
constexpr double TangleFrames = 14;

/// The cord from hand to hand, bowed so that its middle lies at that height.
std::vector<Vec2> cordThrough(Vec2 left, Vec2 right, double middleY, double bow) {
    // The middle of a cubic curve whose two inner points share a height lies 3/4 of the way to them.
    const double controlY = (8 * middleY - left.y - right.y) / 6;
    const Vec2 inner[] = {{left.x - bow, controlY}, {right.x + bow, controlY}};
    std::vector<Vec2> points;
    for (int index = 0; index <= CordPoints; ++index) {
        const double t = static_cast<double>(index) / CordPoints, u = 1 - t;
        points.push_back(left * (u * u * u) + inner[0] * (3 * u * u * t) + inner[1] * (3 * u * t * t) +
                         right * (t * t * t));
    }
    return points;
}

void strokeCord(Canvas& canvas, const std::vector<Vec2>& points, Colour colour, double width) {
    canvas.colour = colour;
    for (std::size_t index = 0; index < points.size(); ++index) {
        canvas.fillCircle(points[index], width / 2);
        if (index > 0)
            canvas.line(points[index - 1], points[index], width);
    }
}

} // namespace

JumpingRopeRope::JumpingRopeRope(double speed, double speedIncrement) : ropeSpd(speed), ropeSpdInc(speedIncrement) {}

JumpingRopeGameController& JumpingRopeRope::game() const {
    return *first<JumpingRopeGameController>();
}

void JumpingRopeRope::onCreate() {
    setSprite("spr_JumpingRopeRope");
    depth = BackDepth;
}

void JumpingRopeRope::speedUp() {
    ropeSpd += ropeSpdInc;
    velocity.y = ropeSpd;
}

void JumpingRopeRope::stop() {
    ropeSpd = 0;
    velocity = {};
}

bool JumpingRopeRope::overlapsBand() const {
    const JumpingRopeGameController& rules = game();
    return rules.correctField && touches(*rules.correctField);
}

void JumpingRopeRope::turn() {
    const JumpingRopeGameController& rules = game();
    if (rules.tobrikIns && y >= rules.tobrikIns->y) {
        if (isFront)
            PlaySound("snd_JumpingRopeSlap");
        velocity.y = -ropeSpd;
        depth = BackDepth;
        isFront = false;
    } else if (y <= rules.ropeOffsetY) {
        velocity.y = ropeSpd;
        depth = FrontDepth;
        isFront = true;
    }
}

void JumpingRopeRope::onStep() {
    JumpingRopeGameController& rules = game();
    if (!rules.isGameRunning)
        return;
    if (rules.isLoosing)
        tangled = std::min(1.0, tangled + 1 / TangleFrames);
    const bool isCalm = !rules.isWinning && !rules.isLoosing;
    turn();
    const bool wrongTap = rules.isClicked && !overlapsBand();
    const double band = rules.correctFieldPosY;
    const bool missed = isFront && y > band && y < band + sprite().height();
    if (isCalm && (wrongTap || missed))
        rules.trip();
}

void JumpingRopeRope::onCollisions() {
    JumpingRopeGameController& rules = game();
    if (rules.isGameRunning && isFront && rules.isClicked && !rules.isWinning && !rules.isLoosing && overlapsBand())
        rules.jump();
}

double JumpingRopeRope::cordY() const {
    // The cord runs along the foot of the reach, where the band is crossed. Near the turns it closes up to the top,
    // so that it neither jumps nor digs into the floor behind him.
    const JumpingRopeGameController& rules = game();
    const double reach = sprite().height();
    if (reach <= 0 || !rules.tobrikIns)
        return y;
    const double turnedFrom = isFront ? y - rules.ropeOffsetY : y - (rules.tobrikIns->y - reach);
    return y + reach * std::clamp(turnedFrom / reach, 0.0, 1.0);
}

void JumpingRopeRope::onDraw(Canvas& canvas) {
    const JumpingRopeGameController& rules = game();
    if (!rules.tobrikIns)
        return;
    const JumpingRopeTobrik& hero = *rules.tobrikIns;
    const auto left = hero.handleEnd(JumpingRopeTobrik::Side::Left);
    const auto right = hero.handleEnd(JumpingRopeTobrik::Side::Right);
    if (!left || !right)
        return;
    double middle = cordY();
    if (const auto feet = hero.feet(); feet && tangled > 0)
        middle += (feet->y - middle) * tangled;
    const std::vector<Vec2> points = cordThrough(*left, *right, middle, Bow * hero.scale.x * (1 - tangled));
    strokeCord(canvas, points, Ink, InkWidth);
    strokeCord(canvas, points, Cord, CordWidth);

    // The blur of its sweep, behind the cord's middle.
    const double blur = std::clamp((std::abs(velocity.y) - 4) / 16, 0.0, 0.7);
    if (blur > 0 && tangled == 0) {
        const double width = right->x - left->x + 2 * Bow * hero.scale.x;
        const double reach = sprite().height();
        const double top = isFront ? middle - reach : middle;
        canvas.drawStretched(sprite(), Rect::at({(left->x + right->x - width) / 2, top}, {width, reach}),
                             {.frame = isFront ? 0 : 1, .alpha = blur});
    }
}

} // namespace tobrik
