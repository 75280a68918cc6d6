/*
 * Carries out falling asleep and waking up in two halves that share the flag's value. SleepModeSet
 * does the bookkeeping and starts the fades; SleepState then swaps figure, countdown and sound,
 * going by its argument and not by the flag, so both must be given the same value. ShowSleeper
 * puts up the sleeping scene alone, without tutorial progress or analytics.
 */
#include "home/flat/sleep.h"

#include "core/log.h"
#include "core/need_timers.h"
#include "core/rooms.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "hero/player_sleep.h"
#include "home/flat/display_time.h"
#include "home/flat/fade_controller.h"
#include "home/home.h"
#include "home/progress/experience.h"
#include "home/tutorial/tutorial.h"
#include "services/services.h"

namespace tobrik {

namespace {

struct Sleeper {
    const char* skeleton;
    const char* shade;
    int animCount;
    double scale;
    Vec2 position;
};

constexpr PerStage<Sleeper> Sleepers = {{{
    {"spr_SleepBaby", "spr_SleepShadeBaby", 2, 0.65, {352.8, 716.8}},
    {"spr_SleepKid", "spr_SleepShadeKid", 4, 1, {352.8, 883.2}},
    {"spr_SleepAdult", "spr_SleepShadeAdult", 4, 1, {367.2, 921.6}},
}}};

// A figure that is already there is kept, so ShowSleeper can be called again without adding a
// second one.
void SpawnSleepHead() {
    if (exists<PlayerSleep>())
        return;
    const Sleeper& sleeper = Sleepers[userData->playerState];
    PlayerSleep& figure = create<PlayerSleep>(sleeper.position);
    figure.setSprite(sleeper.skeleton);
    figure.skeleton().setAnimation("sleep_1");
    figure.scale = uniform(sleeper.scale);
    figure.animCount = sleeper.animCount;
    figure.shadowFrame = sleeper.shade;
    // The shade is scaled to span the view: a frame 360 wide in a view of 720 gets 2.
    if (figure.shadowFrame)
        figure.shadowScale = viewWidth() / figure.shadowFrame.width();
    ResolutionPosFix(figure, HAlign::Centre, VAlign::Middle);
    figure.y += FloorLift();
}

void showCountdown(bool visible) {
    for (DisplayTime& display : all<DisplayTime>())
        display.visible = visible;
}

void fallAsleep() {
    TutorialProgress(TutorialStep::FallAsleep);
    ShowSleeper();
    SendAnalytics("player", "sleep", "on");
}

void wakeUp() {
    // Before he grows, or the level-up's fanfare would be cut off with the lullaby.
    audio().stopAll();
    TutorialProgress(TutorialStep::WakeUp);
    showCountdown(false);
    destroyAll<PlayerSleep>();
    // He grows if an advance is due and ageAdvReq equals an empty AgeTasks, so no task is left.
    // From level 7 he goes to 8; the label is refreshed last because it shows the result.
    if (!userData->isAdult() && userData->ageAdvance && userData->ageAdvReq == AgeTasks{}) {
        AdvancePlayerLevel(userData->level + 1);
        UpdatePlayerAge();
        UpdateCharacterLabel();
    }
    SendAnalytics("player", "sleep", "off");
}

} // namespace

void SleepModeSet(bool asleep) {
    // A repeated request ends here, so it neither switches the timers again nor restarts the fade.
    if (asleep == userData->isSleepMode)
        return;
    // The flag changes before SaveData, so that the save is asked for with the new state in place.
    userData->isSleepMode = asleep;
    TimeSwitchSleep(asleep);
    SaveData();
    for (FadeController& fade : all<FadeController>())
        fade.start();
}

void SleepState(bool asleep) {
    if (asleep)
        fallAsleep();
    else
        wakeUp();
    UpdateTimeDisplay();
    // A save that the throttle still holds back is carried out now.
    if (userData->saveThrottle.isPending())
        SaveDataPerform();
    PushPerform();
    LogDebug("SleepState: visual sleep {}", asleep ? "begin" : "end");
}

void ShowSleeper() {
    SpawnSleepHead();
    showCountdown(true);
    PlayMusic("snd_SleepMusic", true);
}

} // namespace tobrik
