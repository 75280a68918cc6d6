/*
 * Sounds, particle bursts and typed timers are checked through what they leave behind: what the
 * mixer played, which generators still exist, and which alarm slots are armed. The fixture steps
 * once with no time, so that the game has started before a test body runs.
 */
#include "core/particles.h"
#include "core/sound.h"
#include "core/typed_timers.h"
#include "harness/fakes.h"
#include "support/game.h"

using namespace tobrik;

namespace {

class EffectsTest : public GameTest {
protected:
    void SetUp() override { game.step(0); }
};

} // namespace

TEST_F(EffectsTest, SoundAndMusicEachFollowTheirOwnSwitch) {
    for (bool sound : {false, true}) {
        // Silence first, or a sound from the previous round would count for this one.
        audio().stopAll();
        userData->soundEnabled = sound;
        // The two switches are opposite in both rounds, so obeying the wrong one fails.
        userData->musicEnabled = !sound;
        PlaySound(ClickSound);
        ChooseSound(RefuseSound);
        PlayMusic(MainTheme);
        EXPECT_EQ(audio().isPlaying(ClickSound), sound);
        EXPECT_EQ(audio().isPlaying(RefuseSound), sound);
        EXPECT_EQ(audio().isPlaying(MainTheme), !sound);
    }
}

TEST_F(EffectsTest, AVariedSoundPlaysEachOfItsTakes) {
    for (int time = 0; time < 60; ++time)
        ChooseSound("snd_Eat");
    for (const char* take : {"snd_Eat_1", "snd_Eat_2", "snd_Eat_3"})
        EXPECT_GT(game.fakes().mixer.timesPlayed(take), 0) << take;
    // The shared prefix counts all takes together: 60 calls played exactly 60 sounds.
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Eat_"), 60);
}

TEST_F(EffectsTest, EveryBurstHasItsPictureAndCleansUpAfterItself) {
    for (Burst kind : {Burst::Sparkle, Burst::Flare, Burst::MazeDisc, Burst::Snowflake, Burst::GuideRing})
        particle_create(kind, {360, 640});
    game.step(2);
    EXPECT_EQ(count<ParticleGen>(), 5);
    game.wait(1.5);
    // The splash is still showing, so it wasn't a change of room that removed the generators.
    EXPECT_EQ(game.room(), "rm_SplashScreen");
    EXPECT_FALSE(exists<ParticleGen>());
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(EffectsTest, ATypedTimerWarnsWhenReplacedAndNeedsItsSlot) {
    Instance& owner = create<Instance>();
    TimerKinds kinds = {{10, std::nullopt}};
    SetAlarm(owner, kinds, 3, 0, 5);
    EXPECT_TRUE(game.logged("Error: alarm 3 undefined"));
    EXPECT_FALSE(owner.isArmed(3));

    SetAlarm(owner, kinds, 10, 1, 5);
    SetAlarm(owner, kinds, 10, 0, 8);
    // The warning names the kind being replaced, 1, while the new kind 0 takes over with 8 frames.
    EXPECT_TRUE(game.logged("Warning: alarm 10 is not empty =1"));
    EXPECT_EQ(owner.framesLeft(10), 8);
    EXPECT_EQ(TakeAlarm(kinds, 10), 0);
    // Taking a kind empties the slot, and an empty slot differs from kind 0.
    EXPECT_EQ(TakeAlarm(kinds, 10), std::nullopt);
}
