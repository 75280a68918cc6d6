/*
 * Throws items on a repeating timer and decides which of them end in the bag. In each frame
 * onStep() steers the hero, brings the bag to him and moves the items, while onCollisions() passes
 * items that touch the bag to judge(). Junk caught there and protein that has faded out on the
 * floor both lead to gameOver(). Once that clears isGameRunning, no more items are thrown, moved
 * or judged.
 */
#include "minigames/catch_protein/catch_protein_game.h"

#include "core/sound.h"
#include "minigames/steering.h"

namespace tobrik {

namespace {

/// Intervals and falls are shortened only while they are longer than these.
constexpr double ShortestInterval = 0.5;
constexpr double ShortestFall = 1;
constexpr double FirstItemSeconds = 1;
constexpr double HeroLift = 10;   ///< His feet above the bottom of the screen.
constexpr double HatchDepth = 10; // Behind what it throws.
constexpr double HatchScale = 0.85;

} // namespace

void MiniCatchProtein_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"horizontalSpeed", 20},
                    {"startTimeSpawn", 5},
                    {"decrementTimeSpawn", 0.1},
                    {"timeFalling", 2},
                    {"decrementFalling", 0.01}});
}

void MiniCatchProtein_Pause() {
    StopGame();
}

void CatchProteinController::onCreate() {
    MiniGameController::onCreate();
    horizontalSpeed = GameParam("horizontalSpeed");
    time = GameParam("startTimeSpawn");
    dTime = GameParam("decrementTimeSpawn");
    timeFalling = GameParam("timeFalling");
    dTimeFalling = GameParam("decrementFalling");

    const Vec2 stand = {viewCentre().x, viewHeight() - HeroLift};
    AlignBackdrop(RoomSize.y - HeroLift, stand.y);
    player = create<CatchProteinTobrik>(stand);
    bag = create<CatchProteinBag>(stand);
    bag->follow(*player);
    create<CatchProteinHatch>(LeftThrow, false);
    create<CatchProteinHatch>({viewWidth() - LeftThrow.x, LeftThrow.y}, true);

    isGameRunning = true;
    arm(NewItem, seconds(FirstItemSeconds));
    LoadGymMusic();
}

void CatchProteinController::onTimer(int slot) {
    if (slot != NewItem) {
        MiniGameController::onTimer(slot);
        return;
    }
    if (!isGameRunning)
        return;
    // Thrown with the current fall time, which is shortened afterwards: with 5, 0.1, 2 and 0.01
    // the first item falls for 2 s, and the second comes 4.9 s later and falls for 1.99 s.
    throwItem();
    if (time > ShortestInterval)
        time -= dTime;
    if (timeFalling > ShortestFall)
        timeFalling -= dTimeFalling;
    // However the parameters are set, items keep coming.
    arm(NewItem, std::max(1.0, seconds(time)));
}

void CatchProteinController::throwItem() {
    // The left edge is passed for each throw; the item moves itself to the right edge in half of
    // the cases.
    create<CatchProteinItem>(LeftThrow, timeFalling, bag->bounds().top);
}

void CatchProteinController::onStep() {
    MiniGameController::onStep();
    if (!isGameRunning)
        return;
    steer();
    bag->follow(*player);
    // update() returns true for protein that was missed, and the check of isGameRunning then keeps
    // the remaining items where they are.
    for (CatchProteinItem& item : all<CatchProteinItem>())
        if (isGameRunning && item.update(player->y))
            gameOver();
}

void CatchProteinController::steer() {
    if (engine::device() == engine::DeviceKind::Desktop) {
        if (input().keyHeld(Key::Left))
            player->x -= KeySpeed;
        if (input().keyHeld(Key::Right))
            player->x += KeySpeed;
    }
    player->x += SidewaysTilt() * horizontalSpeed;
    player->x = std::clamp(player->x, EdgeMargin, viewWidth() - EdgeMargin);
}

void CatchProteinController::onCollisions() {
    for (CatchProteinItem& item : all<CatchProteinItem>())
        if (isGameRunning && !item.uncaught && item.touches(*bag))
            judge(item);
}

void CatchProteinController::judge(CatchProteinItem& item) {
    const Rect inBag = bag->bounds();
    const Rect box = item.bounds();
    // The item has to lie wholly between the bag's sides: with a bag from 300 to 500, one from 295
    // to 345 hits the rim. It is then marked uncaught and not judged again, even if it later
    // slides inside.
    if (box.left <= inBag.left || box.right >= inBag.right) {
        item.uncaught = true;
        return;
    }
    // Read before destroy(), so that the destroyed item is not used.
    const bool isProtein = item.itemType == ItemType::Protein;
    item.destroy();
    if (isProtein) {
        addScore(1);
        PlaySound(choose<std::string_view>({"snd_CatchProtein_1", "snd_CatchProtein_2"}));
    } else {
        gameOver();
    }
}

void CatchProteinController::gameOver() {
    if (!isGameRunning)
        return;
    isGameRunning = false;
    player->animationSpeed = 0;
    MiniGame_DataEnd();
}

void CatchProteinController::onStop() {
    player->animationSpeed = 0;
}

void CatchProteinHatch::onCreate() {
    setSprite("spr_CatchProteinHatch");
    depth = HatchDepth;
    scale = {isRight ? -HatchScale : HatchScale, HatchScale};
}

} // namespace tobrik
