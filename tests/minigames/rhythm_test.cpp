/*
 * Plays the rhythm game with held touches or with a bot, and checks how dumbbells are judged,
 * which kinds come and whether they arrive on the beat. Each test makes its own Game, and changes
 * to the patterns file come before enter(), which starts the game. Results are read from the
 * dumbbells on the field and from the shared userData, miniData and audio(). Where a run has to
 * last, RhythmBot keeps it going.
 */
#include "core/mini_data.h"
#include "core/sound.h"
#include "minigames/bots/rhythm_bot.h"
#include "support/game.h"

#include <set>

namespace tobrik {

namespace {

constexpr const char* RhythmsFile = "model/games/rhythms.ini";

RhythmGameController& enter(Game& game, int track = 0) {
    game.startAsAdult();
    userData->gymRhytmSoundIndex = track;
    game.play("Gym_Rhythm");
    return *first<RhythmGameController>();
}

/// Plays well until that many dumbbells have come, and spells their kinds.
std::string kindsThatCome(Game& game, std::size_t wanted) {
    RhythmBot bot;
    std::string kinds;
    std::set<int> seen;
    // At most 600 looks, a tenth of a second apart. A dumbbell is seen at many looks, so its
    // serial lets it count once; when time runs out the string is short and the caller's
    // comparison fails.
    for (int look = 0; look < 600 && kinds.size() < wanted; ++look, bot.playFor(game, 0.1))
        for (const RhythmDumbBells& dumbBell : all<RhythmDumbBells>())
            if (seen.insert(dumbBell.serial()).second)
                kinds += "LRB"[static_cast<int>(dumbBell.kind)];
    return kinds;
}

TEST(Rhythm, TheSidesHeldDecideBetweenAHitASlipAndAMiss) {
    enum Outcome { Hit, Slip, Miss };
    // A side held that the pattern doesn't ask for is a slip: LLL with both, RRR with left. A side
    // merely lacking is a miss: BBB with right alone.
    const struct {
        std::string pattern;
        bool left, right;
        Outcome outcome;
    } cases[] = {{"LLL", true, false, Hit}, {"LLL", true, true, Slip},  {"LLL", false, false, Miss},
                 {"RRR", false, true, Hit}, {"RRR", true, false, Slip}, {"BBB", true, true, Hit},
                 {"BBB", false, true, Miss}};
    for (const auto& [pattern, left, right, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << pattern << " left " << left << " right " << right);
        Game game;
        game.writeData(RhythmsFile, "[music_0]\ntune_0=0|" + pattern);
        const RhythmGameController& rhythm = enter(game);
        const Handle<RhythmDumbBells> dumbBell = *first<RhythmDumbBells>();
        // Held since the countdown.
        if (left)
            game.press({100, 1000}, 0);
        if (right)
            game.press({600, 1000}, 1);
        game.wait(4.9);
        EXPECT_EQ(dumbBell->x, viewWidth());

        // A hit removes the dumbbell; a slip or a miss stops the game with it still there, so its
        // place can be read below.
        ASSERT_TRUE(game.runUntil([&] { return !dumbBell || !rhythm.isGameRunning; }));
        EXPECT_EQ(rhythm.score(), outcome == Hit ? 2 : 0);
        EXPECT_EQ(rhythm.isGameRunning, outcome == Hit);
        if (outcome == Hit)
            continue;
        EXPECT_EQ(dumbBell->x < 100, outcome == Miss);
        EXPECT_TRUE(miniData->isRunning()) << "the run lasts until he has dropped the dumbbells";
        EXPECT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 3));
        EXPECT_FALSE(audio().isPlaying("snd_Gym_3"));
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(Rhythm, FollowsThePatternsAndPassesOverBadOnes) {
    Game game;
    // The gap is too wide to be reached: each dumbbell is gone before the next is due.
    game.writeData(RhythmsFile, "[dumbells_spaces]\nspace_0=0|700\n"
                                "[music_0]\ntune_0=0|LXR\ntune_1=0|LR\ntune_2=0|RBLB\ntune_3=0|LLL\n");
    enter(game);
    // RRBL twice over is the first letter of RBLB and then its first three, and the same again;
    // its fourth letter doesn't come, nor do LXR, LR or LLL.
    EXPECT_EQ(kindsThatCome(game, 8), "RRBLRRBL");
    EXPECT_TRUE(game.logged("0|LXR"));
    EXPECT_TRUE(game.logged("0|LR'"));
}

TEST(Rhythm, PlaysWithoutItsFileOrItsMusic) {
    Game game;
    game.removeData(RhythmsFile);
    enter(game, 7);
    EXPECT_EQ(userData->gymRhytmSoundIndex, 0);
    userData->musicEnabled = false;
    EXPECT_EQ(kindsThatCome(game, 5), "LLLLL");
}

TEST(Rhythm, AStrayTrackNumberPlaysTheFirstTrackWithItsPatterns) {
    Game game;
    // RRR, since a run without patterns brings LLL and couldn't be told from the first track's
    // own.
    game.writeData(RhythmsFile, "[music_0]\ntune_0=0|RRR\n");
    enter(game, 7);
    EXPECT_EQ(userData->gymRhytmSoundIndex, 0);
    EXPECT_EQ(kindsThatCome(game, 4), "RRRR");
}

TEST(Rhythm, KeepsToTheTracksWithTheMusicSwitchedOff) {
    struct Played {
        std::string kinds;
        std::vector<double> places;
        int nextTrack = 0;
    };
    // Well into the second track, with the rows of faster dumbbells that its gaps bring.
    const auto playThrough = [](bool withMusic) {
        Game game;
        enter(game);
        userData->musicEnabled = withMusic;
        const double length = audio().length("snd_Gym_3");
        RhythmBot bot;
        Played played;
        // Twenty seconds past the first track's length, so the second is under way whether or not
        // it can be heard.
        for (double time = 0; miniData->isRunning() && time < length + 20;)
            time += bot.playFor(game, 0.5);
        EXPECT_TRUE(miniData->isRunning()) << "the bot keeps up";
        for (const RhythmDumbBells& dumbBell : all<RhythmDumbBells>()) {
            played.kinds += "LRB"[static_cast<int>(dumbBell.kind)];
            played.places.push_back(dumbBell.x);
        }
        played.nextTrack = userData->gymRhytmSoundIndex;
        return played;
    };
    const Played heard = playThrough(true);
    const Played silent = playThrough(false);
    EXPECT_EQ(heard.nextTrack, 2);
    EXPECT_EQ(silent.nextTrack, heard.nextTrack);
    EXPECT_EQ(silent.kinds, heard.kinds);
    EXPECT_EQ(silent.places, heard.places);
}

TEST(Rhythm, DumbbellsReachTheRingOnTheBeatOfEveryTrack) {
    const std::pair<const char*, double> tracks[] = {{"snd_Gym_3", 140}, {"snd_Gym_1", 128}, {"snd_Gym_2", 108}};
    Game game;
    const RhythmGameController& rhythm = enter(game);
    RhythmBot bot;
    for (const auto& [track, bpm] : tracks) {
        SCOPED_TRACE(track);
        while (miniData->isRunning() && !audio().isPlaying(track))
            bot.playFor(game, 1.0 / 60);
        int measured = 0;
        for (int frame = 1; audio().isPlaying(track); ++frame, bot.playFor(game, 1.0 / 60)) {
            // Those of the first seconds set off to the track before.
            for (const RhythmDumbBells& dumbBell : all<RhythmDumbBells>()) {
                // Each is measured in the one frame that takes it past 230: at 226 with a velocity
                // of -6 it was at 232, while a frame later, at 220, it was at 226 and is skipped.
                if (frame < seconds(3) || dumbBell.x >= 230 || dumbBell.x - dumbBell.velocity.x < 230)
                    continue;
                const double arrival = frame + (rhythm.tapAreaX - dumbBell.x) / dumbBell.velocity.x;
                // remainder() gives the signed distance to the nearest beat. At 140 beats a minute
                // and 60 frames a second a beat is 25.71 frames, so an arrival at 51 is 0.43
                // early, not 25.29 late.
                EXPECT_NEAR(std::remainder(arrival, seconds(60 / bpm)), 0, 1.5) << "at frame " << frame;
                ++measured;
            }
        }
        EXPECT_GT(measured, 30);
    }
}

} // namespace

} // namespace tobrik
