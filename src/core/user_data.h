#pragma once

#include "core/prelude.h"
#include "core/throttle.h"
#include "core/vocabulary.h"

namespace tobrik {

/// How far the player has come with one achievement.
struct AchievementProgress {
    bool done = false;
    int value = 0;
    UnixTime date = 0; ///< Of its completion.
    int sent = 0;      ///< The progress that the game service knows of.

    bool operator==(const AchievementProgress&) const = default;
};

/// How many there are of each item, by its id.
using Inventory = NameMap<int>;

/// The player's profile, which the save file keeps, and the throttles of the save and of the notification plan.
class UserData : public Instance {
public:
    /// A profile below this version has not been set up yet.
    static constexpr int FirstVersion = 100;

    int version = -1;
    int level = 1;
    int experience = 0; ///< Within the current level.
    AgeStage playerState = AgeStage::Baby;
    bool ageAdvance = false; ///< He has finished his age stage and must sleep to grow.
    AgeTasks ageAdvReq;      ///< What is still to be done in this age stage.
    int money = 0;
    PerNeed<double> needs = PerNeed<double>::filled(100);
    bool isSleepMode = false;
    Need roomActive = Need::Food; ///< The room of the flat that is shown.
    bool showPanelLevelUp = true;
    Inventory invFridge;
    Inventory invBench;
    PerBuff<double> bonusBuff; ///< The running buff's percent; 0 for none.

    NameMap<int> gameScores;      ///< The best, by game tag.
    NameMap<bool> gameScoresSent; ///< Whether the best has reached the leaderboard.
    NameMap<AchievementProgress> achievs;
    int gymRhytmSoundIndex = 0;
    int gymSoundIndex = 0;

    bool soundEnabled = true;
    bool musicEnabled = true;
    bool notificationsEnabled = true;

    int adsChain = 0;
    int adsWatched = 0;
    UnixTime rateLast = engine::now();
    bool rateDone = false;
    int rateChain = 0;
    int rateSkipped = 0;
    bool gpsRegistered = false;

    // Worked out at start-up and never saved.
    int expPointCur = 0;
    int expPointNext = 100;
    int expPointNeeded = 100;
    PerNeed<double> needsMax = PerNeed<double>::filled(100);
    double needsMin = 100; ///< The lowest need, in percent of its maximum.

    Throttle saveThrottle;
    Throttle pushThrottle;

    bool isAdult() const { return playerState == AgeStage::Adult; }

private:
    void onStep() override;
    void onSuspend() override;
};

inline Handle<UserData> userData;

/// Carries out a pending save and a pending notification plan at once.
void FlushPendingWrites();

} // namespace tobrik
