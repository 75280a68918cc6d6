#pragma once

#include "minigames/game_controller.h"
#include "minigames/toilet/ustawka/drive_entities.h"
#include "minigames/toilet/ustawka/drive_tobrik.h"

#include <deque>

namespace tobrik {

/// The street fight. Lines of fans stand across a street that scrolls down ever faster, carrying the hero with it. Each
/// tap sends him one diagonal step to the left or the right, onto a fan of the next line, whom he attacks. Every line
/// holds one rival, one step from where he stands: knocking him out scores. Hitting a fan of his own side, stepping off
/// the street, or being carried off the bottom of the screen ends the run.
class DriveGameController : public MiniGameController {
public:
    static constexpr int Columns = 5;
    static constexpr double StartSpeed = 7;
    static constexpr int LiveLines = 6;
    /// Lines and fans are taken away once they are this far below the screen.
    static constexpr double Beyond = 250;
    /// He is lost once the street has carried him this far below the screen.
    static constexpr double LostBelow = 240;

    double saveAlarm0 = 0;   ///< The speed-growth time, seconds.
    double gameSpeedInc = 0; ///< The speed's growth in that time, pixels a frame.
    int gameScoreInc = 0;
    double gameSpeed = StartSpeed; ///< How fast the street scrolls.
    double deltaSpeed = 0;         ///< The speed's growth in a frame.
    double spaceBeetwenLines = 300;
    bool gameStart = false; ///< The first press has been taken.
    bool gameEnd = false;
    std::array<double, Columns> positions{};
    bool isLeftPressed = false;
    bool isRightPressed = false;
    Handle<DriveTobrik> tobrikIns;
    double tobrikSpeed = 50;
    double speedRunAnimation = 3;
    double speedHitAnimation = 2;
    Handle<DriveEntityHumans> destinationObject; ///< The fan he runs to.
    Vec2 destination;                            ///< The point beside the street that he runs to instead.
    bool isMoving = false;
    bool isHit = false;                            ///< He is attacking, or failing.
    std::deque<Handle<DriveLineController>> lines; ///< The live lines, lowest first.
    int counterLines = 0;

    /// The line that he steps onto next.
    DriveLineController* lineAhead() const;
    /// Whether a press would be taken now.
    bool takesPress() const;

    /// Ends the run, once.
    void endRun();
    /// The hero's attack or his failure is over.
    void heroAnimationEnded();

private:
    void onCreate() override;
    void onKeyPress(Key key) override;
    void onKeyRelease(Key key) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    /// Makes a line at that height, fills it and puts it last.
    void addLine(double y, int number);
    void fill(DriveLineController& line);
    /// A fan of a side in a column, in one of the side's looks.
    Handle<DriveEntityHumans> placeFan(const DriveLineController& line, int column, DriveEntity::Side side);
    /// A line of two or three whose rival stands in one column, and a fan of our side in each of the others.
    void fillLine(DriveLineController& line, std::initializer_list<int> columns, int rivalColumn);
    void decorate(const DriveLineController& line);

    void stepTowards(bool left);
    void runTowardsFan();
    void arrive(DriveEntityHumans& fan);
    /// Moves the street and all on it by that much.
    void scroll(double by);
    void removeLine(DriveLineController& line);
};

void MiniUstawka_LoadParams(const IniFile& ini, std::string_view section);
void MiniDrive_Pause();

} // namespace tobrik
