#pragma once

#include "minigames/game_controller.h"
#include "minigames/toilet/hill_drive/hill_drive_cars.h"
#include "minigames/toilet/hill_drive/hill_drive_effects.h"
#include "minigames/toilet/hill_drive/hill_drive_road.h"

namespace tobrik {

/// The hill drive. After a countdown the hero's car drives on, and cars come down from the horizon toward it in three
/// lanes, ever faster. He steers left and right to keep clear of them, and the first touch ends the run with an
/// explosion. The score is the seconds driven.
class HillDriveGameController : public MiniGameController {
public:
    static constexpr int Lanes = 3;
    /// The least time, in frames, between the middle lane's car leaving the screen and the next car reaching the
    /// hero in a side lane: enough for a hero in that side lane to see the way clear and slip into the middle.
    static constexpr int FramesToSlipIn = 30;

    double saveAlarm0 = 5;
    double spdInc = 0.1;
    bool isGameEnd = false;
    bool isLeftPress = false;
    bool isRightPress = false;
    double tobrikCarBeginX = 0, tobrikCarBeginY = 0;
    Handle<HillDriveTobrikCar> tobrikCarIns;
    int randomEnemyCarMax = 30;
    double enemyCarBeginY = 0;
    double enemyCarSpaceY = 20;
    Handle<HillDriveEnemyCar> enemyCar;
    int enemyCarId = 1;
    bool isEnemyCarVisible = false;
    Handle<HillDriveSmoke> smoke;
    Handle<HillDriveBum> bum;
    Handle<HillDriveCrashSmoke> crushSmoke;
    Rect leftKey, rightKey; ///< The lower quarters of the screen, which act as the arrow keys.

    int currentTime() const { return score(); }
    const HillDriveRoad& track() const { return *road; }
    /// Where a car of that lane starts, and its heading while it leads.
    double laneStartX(int lane) const;
    static double laneHeading(int lane);
    /// Steers as the arrow keys say, and plays the drift sound while it does.
    void MiniHillDrive_UserKeyboard();

private:
    enum Timer { SpeedUp = FirstGameTimer, Second };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onCollisions() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void start();
    void speedUp();
    void steer();
    void moveEnemyCars();
    void keepDepths();
    void puffExhaust();
    void crash();
    /// The lane of the next car.
    int drawLane(const HillDriveEnemyCar& previous) const;
    /// Frames that a new car must wait so that the hero can get round the car before it.
    int delayToPass(const HillDriveEnemyCar& previous, const HillDriveEnemyCar& next) const;

    std::optional<HillDriveRoad> road;
};

void MiniHillDrive_LoadParams(const IniFile& ini, std::string_view section);
void MiniHillDrive_Pause();
/// Plays the drift sound while either flag is on, and stops it when neither is.
void MiniHillDrive_DriftSound(bool left, bool right);

} // namespace tobrik
