#pragma once

#include "minigames/game_controller.h"
#include "minigames/rhythm/dumbbells.h"
#include "minigames/rhythm/rhythm_tobrik.h"

namespace tobrik {

/// The rhythm game. Dumbbells scroll towards a ring, ever faster, and while one is in it the player must hold its side
/// of the screen, or both sides. A wrong side or a dumbbell that gets past loses the game.
class RhythmGameController : public MiniGameController {
public:
    static constexpr double tapAreaX = 150;

private:
    enum Timer { SpeedTick = FirstGameTimer, Second, LetDumbBellsGo };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onCollisions() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void start();
    /// Makes the track whose turn it is the current one, with its patterns.
    void LoadGymRhythmMusic();
    void playMusic();
    /// Whether the current track is still going, heard or not.
    bool trackPlays() const;
    void countSecond();

    void Rhythm_CreateDumbBells();
    void addDumbBell();
    void driveDumbBells();
    void putOnTheBeat(RhythmDumbBells& dumbBell) const;
    void stopDumbBells();

    void judge(RhythmDumbBells& dumbBell);
    void fail();

    Rhythms rhythms;
    const RhythmTune* tune = nullptr;
    std::string music;
    bool isTrackBegun = false;       ///< A track has begun, and the run goes on.
    int musicFrames = 0;             ///< Frames played of this track.
    int currentMusicLenght = 0;      ///< Seconds played of this track.
    int currentMusicLenghtDelta = 0; ///< Seconds played of all tracks.

    DumbBellPattern dumbellRhythm = {DumbBellKind::Left, DumbBellKind::Left, DumbBellKind::Left};
    double dumbBellsDeltaX = 300;   ///< The gap.
    int dumbBellsCreateCounter = 0; ///< The newest dumbbell's place in the cycle of four.
    Handle<RhythmDumbBells> newest;

    bool isDumbBellCreating = false; ///< The dumbbells may move.
    double dumbBellsSpeed = 0;
    double dumbBellsSpeedInc = 0;
    double incTimer = frameRate(); ///< Ticks to go until the next speed-up.

    bool isLeftKeyPress = false;
    bool isRightKeyPress = false;
    Handle<RhythmTobrik> tobrik;
    Handle<RhythmTapArea> tapArea;
};

void MiniRhythm_LoadParams(const IniFile& ini, std::string_view section);
void MiniRhythm_Pause();

} // namespace tobrik
