/*
 * Plays the tutorial from baby to adult and checks the progress box, the guide and the growth of
 * the hero. The long test taps whichever button the guide marks, and feeds, shops and plays in
 * between, so each of its steps rests on the ones before. The others write age, tasks, fridge and
 * sleep straight into userData and look at what the rooms allow or the box shows. Ten steps make
 * up the whole way, and the stages baby, kid and adult go with levels 1, 2 and 3.
 */
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/texts.h"
#include "hero/player.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_room_action.h"
#include "home/home_test.h"
#include "home/items/inv_grid.h"
#include "home/items/inv_grid_item.h"
#include "home/items/inventory.h"
#include "home/progress/label_character.h"
#include "home/shop/button_shop_ui.h"
#include "home/tutorial/btn_skip_tutorial.h"
#include "home/tutorial/guide_hand.h"
#include "home/tutorial/skip_confirm_panel.h"
#include "minigames/run_controls.h"
#include "ui/button_ui.h"

namespace tobrik {

class Tutorial : public HomeTest {
protected:
    static ButtonSingleImage* guided() {
        return first<ButtonSingleImage>([](const ButtonSingleImage& button) { return button.guideEnabled; });
    }
    // Waits up to a second for a marked button, taps it and gives what it opens time to settle. A
    // failed ASSERT leaves this helper but not the test that called it.
    void followGuide() {
        ASSERT_TRUE(game.runUntil([] { return guided() != nullptr; }, 1));
        game.tap(*guided());
        game.wait(1.5);
    }
    // Panels may lie over one another, so it closes them until no close button is left. The limit
    // of three keeps a panel that won't close from hanging the test.
    void closePanels() {
        for (int panels = 0; panels < 3 && exists<BtnGridClose>(); ++panels)
            tap<BtnGridClose>();
    }
    // Each step is worth ten percent: at step 3 the box must show "30%" and the text of obj_3. The
    // two frames let it catch up with userData first.
    bool standsAt(int steps) {
        game.step(2);
        return game.shows(std::to_string(10 * steps) + "%") &&
               game.shows(GetText("tutorial_obj#obj_" + std::to_string(steps)));
    }
    /// Plays the first game on the panel that he may play, as a child would: a few swipes and taps until it is over.
    /// Then he comes home.
    void playAGame() {
        // A tile counts if his level reaches its requirement and its room exists, as the tap would
        // otherwise lead nowhere.
        const ButtonUI* tile = first<ButtonUI>([](const ButtonUI& button) {
            return button.role == ButtonUI::Role::ToiletTile && userData->level >= button.requirement &&
                   engine::findRoom(button.roomAction);
        });
        ASSERT_NE(tile, nullptr) << "a kid must find a game that he may play";
        game.tap(*tile);
        game.wait(2);
        // The loading room waits for a tap before the game begins.
        ASSERT_EQ(game.room(), "rm_Loading");
        game.tap(viewCentre());
        game.wait(2);
        ASSERT_TRUE(miniData->isRunning());
        for (const Vec2 way : {Vec2(-1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, 1)}) {
            game.drag(viewCentre(), viewCentre() + way * 200, 6);
            game.wait(0.4);
        }
        // One tap a second for at most half a minute.
        for (int second = 0; second < 30 && miniData->isRunning(); ++second) {
            game.wait(1);
            game.tap(viewCentre());
        }
        // A game that a child's taps don't lose, he leaves by its end button.
        if (const auto* end = first<BtnMiniEnd>(); end && miniData->isRunning())
            game.tap(*end);
        ASSERT_FALSE(miniData->isRunning()) << "the game never ended";
        game.wait(1);
        tap<ButtonUI>("BtnUIMiniReturn");
        game.goHome();
    }
};

TEST_F(Tutorial, TheGuideLeadsANewBabyAllTheWayToAdulthood) {
    game.startAsBaby();
    closePanels();
    EXPECT_TRUE(standsAt(0));

    followGuide();
    ASSERT_TRUE(exists<InvGrid>());
    EXPECT_EQ(find<InvGridItem>("OpenShop"), nullptr);
    for (const int meal : {1, 2}) {
        // The hand moves to and fro, so each end is waited for: first the food, then the player it
        // should be dragged to.
        const auto handReaches = [&](const Instance& target) {
            return game.runUntil([&] { return exists<GuideHand>() && the<GuideHand>().touches(target); });
        };
        EXPECT_TRUE(handReaches(the<InvGridItem>("fridge_bobba_futt")));
        EXPECT_TRUE(handReaches(the<Player>()));
        dragOut("fridge_bobba_futt");
        EXPECT_TRUE(standsAt(meal));
    }
    followGuide();
    EXPECT_FALSE(exists<GuideHand>());
    followGuide();
    EXPECT_TRUE(standsAt(3));
    // At step 3 he is asleep, and this tap wakes him as a kid.
    followGuide();

    EXPECT_EQ(userData->playerState, AgeStage::Kid);
    EXPECT_TRUE(game.shows(GetText("rewardlvl#kid")));
    EXPECT_TRUE(audio().isPlaying("snd_LevelUp"));
    // While the level-up panel is open the guide marks nothing.
    EXPECT_EQ(guided(), nullptr);
    closePanels();
    EXPECT_EQ(the<LabelCharacter>().drawPlayerState, AgeStage::Kid);
    EXPECT_TRUE(standsAt(4));

    followGuide();
    followGuide();
    ASSERT_EQ(panelName(), "lo_grid_toilet");
    playAGame();
    EXPECT_EQ(panelName(), "");
    EXPECT_TRUE(standsAt(5));

    // Step 6 is passed on the way: this tap and the first meal take him from 5 to 7.
    followGuide();
    for (const int stepsDone : {7, 8}) {
        followGuide();
        tap<ButtonShopUI>("page_food1");
        tap<ButtonShopUI>("fridge_kanapka");
        closePanels();
        dragOut("fridge_kanapka");
        EXPECT_TRUE(standsAt(stepsDone));
    }
    // The last taps put him to bed and wake him, which makes him an adult.
    for (int taps = 0; taps < 3; ++taps)
        followGuide();

    EXPECT_EQ(userData->playerState, AgeStage::Adult);
    closePanels();
    game.wait(1);
    EXPECT_EQ(guided(), nullptr);
    EXPECT_FALSE(exists<BtnSkipTutorial>());
    goTo(Need::Gym);
    EXPECT_EQ(userData->roomActive, Need::Gym);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Tutorial, AKidsTenCoinsBuyTwoOfAnythingHeMayBuy) {
    game.startAsKid();
    const IniFile models = *LoadItemModels(InventoryType::Fridge);
    for (const std::string& id : models.sections()) {
        const ItemModel item = *ReadItemModel(models, id);
        // What needs lvlState2 or more is out of a kid's reach; the rest may cost 5 at most, as
        // two of them must fit into 10 coins.
        EXPECT_TRUE(item.requirement >= gameData->lvlState2 || 2 * item.price <= 10) << id;
    }
}

TEST_F(Tutorial, AKidMustPlayThenEatThenSleep) {
    // Ten coins keep the shop's own demand for two from being the reason of a refusal.
    game.startAsKid(10);
    const std::tuple<AgeTasks, bool, Need> stages[] = {
        {{2, 1}, false, Need::Toilet}, {{2, 0}, false, Need::Food}, {{0, 0}, true, Need::Energy}};
    for (const auto& [tasks, isReady, openRoom] : stages) {
        userData->ageAdvReq = tasks;
        userData->ageAdvance = isReady;
        // Energy comes last, because in the final stage its button puts him to sleep, and the end
        // of the test needs him asleep.
        for (const Need room : {Need::Food, Need::Toilet, Need::Energy}) {
            goTo(room);
            // The count grows through the whole test, so a refusal shows as a difference.
            const int refusals = timesPlayed(RefuseSound);
            tap<BtnRoomAction>();
            EXPECT_EQ(timesPlayed(RefuseSound) == refusals, room == openRoom);
            EXPECT_EQ(gameData->isGridVisible || userData->isSleepMode, room == openRoom);
            closePanels();
        }
    }

    // With a task left he wakes up as he was.
    userData->ageAdvReq.food = 1;
    game.wait(1);
    toggleSleep();
    EXPECT_FALSE(userData->isSleepMode);
    EXPECT_EQ(userData->level, 2);
}

TEST_F(Tutorial, TheBoxFindsItsPlaceAgainAfterARestart) {
    game.startAsKid();
    struct Case {
        AgeStage stage;
        AgeTasks tasks;
        int inFridge;
        bool asleep;
        int stepsDone;
    };
    const Case cases[] = {
        {AgeStage::Baby, {1, 0}, 1, false, 1}, {AgeStage::Baby, {0, 0}, 0, true, 3},
        {AgeStage::Kid, {2, 1}, 1, false, 4},  {AgeStage::Kid, {2, 0}, 1, false, 6},
        {AgeStage::Kid, {1, 0}, 0, false, 7},  {AgeStage::Kid, {0, 0}, 0, true, 9},
    };
    for (const Case& c : cases) {
        userData->playerState = c.stage;
        // Keeps level and stage in agreement: a baby gets 1, a kid 2.
        userData->level = indexOf(c.stage) + 1;
        userData->ageAdvReq = c.tasks;
        userData->invFridge = {{"fridge_kanapka", c.inFridge}};
        userData->isSleepMode = c.asleep;
        // Entering the room again stands in for the restart: the box has just userData to work out
        // its step from.
        engine::goToRoom(rm_Game);
        game.wait(0.5);
        EXPECT_TRUE(standsAt(c.stepsDone)) << c.stepsDone;
    }
}

TEST_F(Tutorial, SkippingAsksFirstAndThenLeavesAnAdultOnTheBench) {
    game.startAsBaby();
    closePanels();
    tap<BtnSkipTutorial>();
    // "0" declines and "1" agrees; the back key below must count as declining.
    tap<SkipConfirmBtn>("0");
    tap<BtnSkipTutorial>();
    game.tapKey(Key::Back);
    game.wait(1);
    EXPECT_FALSE(gameData->isGridVisible);
    EXPECT_EQ(userData->level, 1);

    // Skipping while he sleeps has to wake him as well, which is checked at the end.
    userData->isSleepMode = true;
    tap<BtnSkipTutorial>();
    tap<SkipConfirmBtn>("1");
    EXPECT_FALSE(exists<BtnSkipTutorial>());
    EXPECT_NE(panelName(), "lo_levelup");

    // The checks below read what is there after a kill, so the skip must have been saved by then.
    game.kill();
    game.goHome();
    EXPECT_EQ(userData->level, 3);
    EXPECT_EQ(userData->playerState, AgeStage::Adult);
    EXPECT_EQ(userData->roomActive, Need::Respect);
    EXPECT_FALSE(userData->isSleepMode);
    EXPECT_EQ(CountInventory(InventoryType::Fridge), 0);
}

} // namespace tobrik
