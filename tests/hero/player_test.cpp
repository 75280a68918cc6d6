/*
 * Watches the hero's figure alone, without walking through the rooms: a test prepares age, mood
 * and room in userData, makes a Player, asks for an AnimState and reads back which animation plays
 * and at what frame. The helpers share one handle, which newPlayer() fills, so it has to come
 * before playing(), next() and answersTo(). The last tests leave the animations for the shadow's
 * fade and for what CfgPlayerState sets up at each age.
 */
#include "core/needs.h"
#include "core/time_data.h"
#include "hero/hero.h"
#include "hero/player.h"
#include "support/game.h"

#include <set>

namespace tobrik {

namespace {

using Animations = std::set<std::string>;

class PlayerTest : public GameTest {
protected:
    // Call it after the game has started and userData is prepared. From then on the other helpers
    // speak of the new hero.
    Player& newPlayer() {
        player = create<Player>(viewCentre());
        return *player;
    }

    std::string playing() const { return player->skeleton().animation(); }

    /// Lets the animation run out, and gives the next.
    std::string next() {
        // Jumping to the last frame saves the waiting; the one step lets the hero choose what
        // follows.
        player->setFrame(player->skeleton().frameCount());
        game.step();
        return playing();
    }

    // The answer varies from call to call, so the state is asked for 300 times and the different
    // names are gathered. Were nine answers equally likely, the chance of missing a given one
    // would be (8/9)^300, which is next to nothing.
    Animations answersTo(AnimState state) {
        Animations seen;
        for (int time = 0; time < 300; ++time) {
            player->SetAnimation(state);
            seen.insert(playing());
        }
        return seen;
    }

    // Empty until newPlayer() is called.
    Handle<Player> player;
};

TEST_F(PlayerTest, HasEveryAnimationOfHisAgeAndMood) {
    // The two numbers are how many different idles a happy and a sad hero of that age has.
    const struct {
        AgeStage stage;
        AnimState idle;
        std::size_t happy, sad;
    } cases[] = {{AgeStage::Baby, AnimState::BabyIdle, 6, 6},
                 {AgeStage::Kid, AnimState::KidIdle, 7, 7},
                 {AgeStage::Adult, AnimState::AdultIdle, 9, 6}};
    game.startAsAdult();
    userData->roomActive = Need::Toilet;

    for (const auto& [stage, idle, happy, sad] : cases) {
        for (const bool isSad : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stage " << indexOf(stage) << ", sad " << isSad);
            // A baby's mood follows his feedings, whatever his needs say.
            const bool isBaby = stage == AgeStage::Baby;
            userData->playerState = stage;
            // The feedings and the needs are made to contradict each other. A sad baby gets food 1
            // and a Gym need at 40%, a sad adult food 0 and a need at 20%; the happy ones get the
            // reverse. A mood read from the wrong source would give the wrong prefix.
            userData->ageAdvReq.food = isSad == isBaby;
            SetNeed(Need::Gym, userData->needsMax[Need::Gym] * (isSad != isBaby ? 0.2 : 0.4));
            newPlayer();

            const Animations idles = answersTo(idle);
            EXPECT_EQ(idles.size(), isSad ? sad : happy);
            for (const std::string& name : idles)
                EXPECT_TRUE(name.starts_with(isSad ? "sad_" : "happy_")) << name;
            EXPECT_EQ(answersTo(AnimState::FridgeEat).size(), 2);
            // These answers aren't compared; asking for them lets a missing animation show up in
            // game.missing() at the end.
            for (const AnimState state : {AnimState::BenchEat, AnimState::WardrobeWear, AnimState::ToiletSit,
                                          AnimState::ToiletIdle, AnimState::ToiletStand})
                answersTo(state);
        }
    }
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(PlayerTest, TakesABreakBetweenIdlesAndReturnsToThemAfterAMeal) {
    game.startAsAdult();
    // Equal limits take the chance out of it: two idles lie between one break and the next.
    gameData->idleBreakFreqMin = gameData->idleBreakFreqMax = 2;
    newPlayer();
    std::string rhythm;
    // next() runs after a letter is written, so the first letter is the animation the hero was
    // made with.
    for (int loop = 0; loop < 7; ++loop, next())
        rhythm += playing().starts_with("happy_adhd") ? 'B' : 'i';
    EXPECT_EQ(rhythm, "BiiBiiB");

    player->SetAnimation(AnimState::BenchEat);
    game.step(10);
    // Asking again for the state that is playing must not rewind it, so the frame stays at 10
    // after ten steps.
    player->SetAnimation(AnimState::BenchEat);
    EXPECT_EQ(player->frame(), 10) << "it started again";
    EXPECT_TRUE(next().starts_with("happy_idle"));
}

TEST_F(PlayerTest, SitsOnTheToiletAndTurnsBackFromWhereHeIs) {
    game.startAsAdult();
    userData->roomActive = Need::Toilet;
    newPlayer();
    const std::string standing = playing();
    // He isn't sitting, so there is nothing to stand up from and the idle goes on.
    player->SetAnimation(AnimState::ToiletStand);
    EXPECT_EQ(playing(), standing);

    player->SetAnimation(AnimState::ToiletSit);
    player->setFrame(10);
    // Turning round mirrors the frame. If both movements had 40 frames, sitting down left at 10
    // would go on as getting up at 30, and turning again gives 40 - 30 = 10.
    player->SetAnimation(AnimState::ToiletStand);
    EXPECT_EQ(playing(), "happy_toilet_up");
    EXPECT_EQ(player->frame(), player->skeleton().frameCount() - 10);
    player->SetAnimation(AnimState::ToiletSit);
    EXPECT_EQ(player->frame(), 10);

    EXPECT_TRUE(next().starts_with("happy_toilet_idle"));
    EXPECT_TRUE(next().starts_with("happy_toilet_idle"));
    // Leaving the toilet room is enough: the next choice falls on an ordinary idle without a call
    // to SetAnimation.
    userData->roomActive = Need::Gym;
    EXPECT_TRUE(next().starts_with("happy_idle"));
}

TEST_F(PlayerTest, CrossfadesByTheMostParticularEntry) {
    game.startAsAdult();
    // Without a crossfade his hand is at once where the next animation has it.
    const auto jumpsAtOnce = [this](NameMap<double> table) {
        gameData->animMixEx = std::move(table);
        engine::Skeleton& figure = newPlayer().skeleton();
        figure.setAnimation("happy_toilet_idle_1");
        for (int frame = 0; frame < seconds(1); ++frame)
            figure.advance(0);
        const Vec2 before = player->bone("hand_left")->position();
        figure.setAnimation("idle_1");
        return (player->bone("hand_left")->position() - before).length() > 1;
    };
    // Keys read from|to. An ALL|ALL of 0 doesn't stop the crossfade here, but ALL with the next
    // animation does; an entry naming the animation being left outranks that one, and an entry
    // naming both outranks them all.
    EXPECT_FALSE(jumpsAtOnce({{"ALL|ALL", 0}}));
    EXPECT_TRUE(jumpsAtOnce({{"ALL|idle_1", 0}}));
    EXPECT_FALSE(jumpsAtOnce({{"ALL|idle_1", 0}, {"happy_toilet_idle_1|ALL", 1}}));
    EXPECT_TRUE(jumpsAtOnce({{"happy_toilet_idle_1|idle_1", 0}, {"happy_toilet_idle_1|ALL", 1}}));
}

TEST_F(PlayerTest, HisShadowTurnsRoundInMidFade) {
    game.startAsAdult();
    // Eight steps make a whole fade: four take the alpha to 0.5, two back add 2/8 for 0.75, and
    // the ten after that stop at 1.
    timeManager->playerFadeTime = 8;
    newPlayer().fadeShadow(-1);
    game.step(4);
    EXPECT_EQ(player->drawAlpha, 0.5);
    player->fadeShadow(1);
    game.step(2);
    EXPECT_EQ(player->drawAlpha, 0.75);
    game.step(10);
    EXPECT_EQ(player->drawAlpha, 1);
}

TEST_F(PlayerTest, EachAgeStartsWithItsOwnNeedsAndTasks) {
    const auto percents = [] {
        std::vector<long> all;
        for (const Need need : AllNeeds)
            all.push_back(std::lround(100 * GetNeedShare(need)));
        return all;
    };
    game.startAsBaby();
    EXPECT_EQ(percents(), (std::vector<long>{30, 100, 100, 100, 100}));
    EXPECT_EQ(userData->invFridge["fridge_bobba_futt"], 2);
    EXPECT_EQ(userData->ageAdvReq, gameData->iniAgeReq[AgeStage::Baby]);
    for (const auto& [bone, skin] : {std::pair{"forearm_left", "chest\\default"}, {"foot_right", "feet\\default"}}) {
        EXPECT_EQ(outfitData->iActive[bone], skin);
        EXPECT_TRUE(outfitData->parts[bone].image);
    }

    // A copy, since setting up the same age again must leave the order of the bones as it was.
    const std::vector<std::string> order = outfitData->bonesOrder;
    CfgPlayerState(AgeStage::Baby);
    EXPECT_EQ(outfitData->bonesOrder, order) << "the feet and legs lost track of their order";

    userData->ageAdvance = true;
    CfgPlayerState(AgeStage::Kid);
    EXPECT_FALSE(userData->ageAdvance);
    CfgPlayerState(AgeStage::Adult);
    EXPECT_EQ(percents(), (std::vector<long>{40, 100, 100, 10, 100}));
    // An adult is left with the requirements of the Kid stage.
    EXPECT_EQ(userData->ageAdvReq, gameData->iniAgeReq[AgeStage::Kid]);
}

} // namespace

} // namespace tobrik
