#pragma once

#include "minigames/rhythm/rhythms.h"

namespace tobrik {

/// A dumbbell of the row that scrolls towards the tap area.
class RhythmDumbBells : public Instance {
public:
    const DumbBellKind kind;

protected:
    RhythmDumbBells(DumbBellKind kind, const Sprite& picture);

private:
    // One that is on its way in may still be beyond the right edge.
    void onOutsideRoom() override {
        if (x < 0)
            destroy();
    }
};

class RhythmLeftDumbBells : public RhythmDumbBells {
public:
    RhythmLeftDumbBells() : RhythmDumbBells(DumbBellKind::Left, "spr_RhythmNoteLeft") {}
};

class RhythmRightDumbBells : public RhythmDumbBells {
public:
    RhythmRightDumbBells() : RhythmDumbBells(DumbBellKind::Right, "spr_RhythmNoteRight") {}
};

class RhythmBothDumbBells : public RhythmDumbBells {
public:
    RhythmBothDumbBells() : RhythmDumbBells(DumbBellKind::Both, "spr_RhythmNoteBoth") {}
};

RhythmDumbBells& CreateDumbBell(DumbBellKind kind, Vec2 position);

/// The ring in which the dumbbells are hit.
class RhythmTapArea : public Instance {
public:
    /// Lights up for a moment.
    void showHit();

private:
    enum Timer { LightOff };

    void onCreate() override;
    void onTimer(int) override { setSprite("spr_RhythmTapArea"); }
};

/// The loudspeaker at the right edge, behind which new dumbbells wait for their turn.
class RhythmSpeaker : public Instance {
    void onCreate() override;
};

} // namespace tobrik
