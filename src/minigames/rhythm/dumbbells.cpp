/*
 * Sets up the pieces of the rhythm game's row: the dumbbells, the ring they pass and the speaker
 * they come from. One helper gives each its picture, scale and depth, so the ring and the speaker
 * share one depth and the dumbbells another.
 */
#include "minigames/rhythm/dumbbells.h"

#include "minigames/game_controller.h"

namespace tobrik {

namespace {

constexpr double RowDepth = -50;
constexpr double FrontDepth = -100;
constexpr int LitFrames = 10;

void dress(Instance& piece, const Sprite& picture, double depth) {
    piece.setSprite(picture);
    piece.scale = uniform(ViewScale());
    piece.depth = depth;
}

} // namespace

RhythmDumbBells::RhythmDumbBells(DumbBellKind kind, const Sprite& picture) : kind(kind) {
    dress(*this, picture, RowDepth);
}

RhythmDumbBells& CreateDumbBell(DumbBellKind kind, Vec2 position) {
    if (kind == DumbBellKind::Left)
        return create<RhythmLeftDumbBells>(position);
    if (kind == DumbBellKind::Right)
        return create<RhythmRightDumbBells>(position);
    return create<RhythmBothDumbBells>(position);
}

void RhythmTapArea::onCreate() {
    dress(*this, "spr_RhythmTapArea", FrontDepth);
}

void RhythmTapArea::showHit() {
    setSprite("spr_RhythmCorrectTapArea");
    // The lit picture stays until this timer runs out, when onTimer puts the plain one back.
    arm(LightOff, LitFrames);
}

void RhythmSpeaker::onCreate() {
    dress(*this, "spr_RhythmSpeaker", FrontDepth);
}

} // namespace tobrik
