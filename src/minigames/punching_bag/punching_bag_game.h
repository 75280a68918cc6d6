#pragma once

#include "minigames/game_controller.h"
#include "minigames/punching_bag/punch_bag.h"
#include "minigames/punching_bag/punching_bag_click.h"
#include "minigames/punching_bag/punching_bag_tobrik.h"

namespace tobrik {

/// The punching-bag game. Targets show up one at a time on the bag, and each must be tapped before its time is up; a
/// hit makes the hero punch the bag, and hurries the next target. A tap beside a target, or one left too long, ends
/// the run once the bag has swung back at him.
class PunchingBagGameController : public MiniGameController {
public:
    /// What the end of the hero's animation starts.
    enum class HeroNext { Bounce, Punch, FailedSwing, Freeze };

    /// The seconds from a hit to the next target, and a target's life; each hit takes `timeDecrease` off both, down to
    /// these floors.
    static constexpr double QuickestTarget = 0.7;
    static constexpr double ShortestLife = 0.5;

    double saveAlarm2 = 0;
    double saveAlarm5 = 0;
    HeroNext animationState = HeroNext::Bounce;
    bool gameEnd = false; ///< A miss has happened: no more targets or taps.
    Handle<PunchingBagTobrik> tobrikIns;
    Handle<PunchingBagPunchBag> punchBag;

    /// The area in which targets' middles fall, while the bag is at rest.
    Rect targetArea() const;
    /// A tap released there. It hits if it is on the target, or came down on it.
    void judgeTap(Vec2 point);
    /// The hero's animation has run to its end.
    void nextMove();

private:
    enum Timer { AfterMiss = FirstGameTimer, NewTarget, TargetOver };

    void onCreate() override;
    void onTimer(int slot) override;
    void onKeyPress(Key key) override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void start();
    void showTarget();
    void hit(PunchingBagClick& target, double shortestLife);
    void miss(PunchingBagClick& target);
    /// Arms a timer for that many seconds, and at least one frame.
    void armSeconds(int slot, double time);
    void drawTargetArea(Canvas& canvas) const;

    double timeDecrease = 0;
    int gameScoreInc = 0;
    double punchBagStartBoxY = 0;
    double punchBagEndBoxY = 0;
    bool disableAlarm5 = false; ///< The target's life no longer counts: it was hit, or has already been missed.
};

void MiniPunchingBag_LoadParams(const IniFile& ini, std::string_view section);
void MiniPunchingBag_Pause();

} // namespace tobrik
