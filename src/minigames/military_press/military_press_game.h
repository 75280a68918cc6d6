#pragma once

#include "minigames/game_controller.h"
#include "minigames/player_mini.h"

namespace tobrik {

/// The hero with the barbell behind his head. It keeps tipping to one side, and the player's tilt balances it; once it
/// has tipped too far he falls that way.
class MilitaryPressTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "Tobrik_pakuje_zolnierski_wycisk_idle";
    static constexpr std::string_view TipLeft = "Tobrik_pakuje_zolnierski_wycisk_lewo";
    static constexpr std::string_view TipRight = "Tobrik_pakuje_zolnierski_wycisk_prawo";
    static constexpr std::string_view FallLeft = "Tobrik_pakuje_zolnierski_wycisk_lewo_upadek";
    static constexpr std::string_view FallRight = "Tobrik_pakuje_zolnierski_wycisk_prawo_upadek";

    enum AnimState { Normal = 0, FallingLeft = 3, FallingRight = 4, FallPlaying = 5 };

    MilitaryPressTobrik() : PlayerMini("spr_MilitaryPressTobrik") {}

    double baseAngle = 0; ///< The barbell's tilt in gauge units, below 0 to the left.
    double baseAngleAddition = 0;
    double maxAngle = 50;
    bool isLeftFalling = false; ///< The side that the barbell last leant to, which pushes it out of the middle.
    bool isRightFalling = false;
    AnimState animState = Normal;
    double addAngle = 0; ///< The drift, a frame.

private:
    enum Timer { SideChange, DriftChange };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;

    void balance(double pull);
    /// Leans him to one side, by as much as the barbell tips, unless it has tipped too far.
    void tip(int side, double pull);
    void changeDrift();
    void drawBarbell(Canvas& canvas) const;

    double animLeftDuration = 0;
    double animRightDuration = 0;
    double startAddAngle = 0.005;
    double deltaAngle = 0.005;
    double decreentAddAngle = 0.001;
    double startTimeToChange = 0;
    double endTimeToChange = 0;
    double saveAlarm0 = 1;
    bool hasLanded = false; ///< The barbell has come down on his shoulders.
};

/// The military press. The score is the whole seconds that he holds the barbell up.
class MilitaryPressGameController : public MiniGameController {
public:
    static constexpr double indicatorMaxPos = 100;

    int gameTime = 0;
    bool isGameEnding = false; ///< He is falling.
    double pointerPosX = 100;
    double barLeftPosX = 15; ///< The red margins' widths.
    double barRightPosX = 15;
    double angleAdd = 0; ///< How fast the barbell tips away from the middle, a frame.

    void stopSeconds() { disarm(Second); }
    /// The top of the gauge over his head.
    double gaugeTop() const { return barOffsetY; }

private:
    enum Timer { Second = FirstGameTimer, Growth, Margins };
    enum class MarginPhase { Growing, Shrinking };

    void onCreate() override;
    void onTimer(int slot) override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void start();
    void moveMargins();

    double movingBarSpd = 0;
    double movingBarInc = 0;
    double angleAddInc = 0;
    double saveAlarm2 = 0;
    MarginPhase barMovingState = MarginPhase::Growing;
    double barOffsetY = 250;
};

void MiniMilitaryPress_LoadParams(const IniFile& ini, std::string_view section);
void MiniMilitaryPress_Pause();

} // namespace tobrik
