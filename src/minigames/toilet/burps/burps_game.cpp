/*
 * Plays a memory game in which the heads sing a chain that grows by one each round and the player
 * taps it back. One timer slot drives the turns, and al_type tells whether a Cooldown or a Release
 * is due. ButtonPressGC handles both the playback and the player's taps, with isFollowRun choosing
 * between them. Beside this runs a time bar, counted in frames, into which bonuses and the drain
 * after a wrong tap are eased step by step; the run ends when it is empty.
 */
#include "minigames/toilet/burps/burps_game.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/texts.h"
#include "core/values.h"
#include "minigames/minigames.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr Colour Magenta = rgb(0xFF00FF);
constexpr Colour Cyan = rgb(0x00FFFF);
constexpr Colour LabelBlue = rgb(0x0000FF);
constexpr Colour BarInk = rgb(0x2B1D3A);

constexpr double DefaultGameLength = 15;
/// Longer than anyone plays: it keeps the bar's frames well within an int.
constexpr double LongestGameLength = 3600;
/// What a wrong tap takes from the bar: all of it, ever faster.
constexpr double DrainTime = -10000;
constexpr int StateTextSize = 32;
constexpr int DebugTextSize = 16;

enum GameStateText { Prepare, Watch, Repeat };

int signOf(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Never gives the last head twice in a row. It draws from one number fewer and moves those from
// the last head upward by one: with six heads and 2 as the last, a draw of 0 or 1 stands, while 2,
// 3 and 4 become 3, 4 and 5.
int DrawNextHead(const std::vector<int>& sequence) {
    constexpr int Heads = BurpsGameController::HeadCount;
    if (sequence.empty())
        return randomInt(0, Heads - 1);
    const int next = randomInt(0, Heads - 2);
    return next >= sequence.back() ? next + 1 : next;
}

void MiniBurps_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(
        ini, section,
        {{"scoreBonusTime", 24}, {"scoreBonusChain", 4}, {"gameLength", DefaultGameLength}, {"rewardTime", 1.5}});
}

void MiniBurps_Pause() {
    StopGame();
}

void MiniBurps_Resume() {
    audio().resumeAll();
    if (auto* game = first<BurpsGameController>())
        game->resume();
}

void BurpsGameController::onCreate() {
    MiniGameController::onCreate();
    CreateRoomGC();
}

void BurpsGameController::CreateRoomGC() {
    // The parameters come first, since the bar's length and its drawing scale are worked out from
    // gameLength.
    readParams();
    timerMaxLength = roundToInt(seconds(gameLength));
    timeLeft = timerMaxLength;
    timerMaxWidth = viewWidth() - 2 * timerDrawMargin;
    timerDrawScale = timerMaxWidth / timerMaxLength;
    txtGameState = {GetText("t_burps#prepare"), GetText("t_burps#watch"), GetText("t_burps#repeat")};

    const double scale = viewHeight() / RoomSize.y;
    for (int type = 0; type < HeadCount; ++type) {
        // Types 0 to 2 fill the left column from the top and the later ones the right. Type 4
        // stands at 0.7 of the width and half the height.
        const Vec2 at = {viewWidth() * (type < 3 ? 0.3 : 0.7), viewHeight() * (0.25 + 0.25 * (type % 3))};
        BurpsBtnHead& head = create<BurpsBtnHead>(at);
        head.scale = uniform(scale);
        head.setType(type);
        btnHead[type] = head;
    }

    // After a second with the heads locked, the Cooldown finds gameStarted still false and begins
    // the first chain.
    SetAlarm(*this, al_type, TurnStep, Cooldown, seconds(1));
    lockedControls = true;
    isGameRunning = true;
    if (scoreLabel) {
        scoreLabel->colBack = White;
        scoreLabel->colFront = LabelBlue;
    }
    audio().stopAll();
    engine::Backdrop& backdrop = engine::backdrop();
    if (backdrop.sprite)
        backdrop.scale = uniform(viewWidth() / backdrop.sprite.width());
}

// The score divides by the bar's length, so a bar of no length would ruin every tap.
void BurpsGameController::readParams() {
    scoreBonusTime = GameParam("scoreBonusTime");
    scoreBonusChain = GameParam("scoreBonusChain");
    rewardTime = GameParam("rewardTime");
    gameLength = GameParam("gameLength");
    // Written as a negation so that a value that is not a number is refused too. The bar needs at
    // least one whole frame.
    if (!(gameLength * frameRate() >= 1) || gameLength > LongestGameLength) {
        LogDebug("MiniBurps_CreateRoomGC - gameLength {} is out of range, {} is taken", gameLength, DefaultGameLength);
        gameLength = DefaultGameLength;
    }
}

void BurpsGameController::onTimer(int slot) {
    if (slot != TurnStep) {
        MiniGameController::onTimer(slot);
        return;
    }
    const std::optional<int> kind = TakeAlarm(al_type, TurnStep);
    if (kind == Cooldown)
        ButtonCooldownGC();
    else if (kind == Release)
        ButtonReleaseGC();
}

void BurpsGameController::onKeyPress(Key key) {
    if (key == Key::Space && isDebugMode && !miniData->isPause)
        NewChainGC();
    else
        MiniGameController::onKeyPress(key);
}

void BurpsGameController::ButtonCooldownGC() {
    if (isWrong) {
        // Half of this drain is 5000 s, more than the longest bar, so with no bonus pending the
        // shares that easeBonus takes never begin to shrink before the bar is empty. No timer is
        // armed here, so no new round follows.
        TimerAdd(DrainTime);
    } else if (!gameStarted || isReset) {
        // The flag must be cleared before the new chain starts, so that the next Cooldown reaches
        // the last branch and goes on with the playback.
        isReset = false;
        TimerAdd(rewardTime);
        NewChainGC();
    } else {
        ButtonPressGC();
    }
    gameStarted = true;
}

void BurpsGameController::NewChainGC() {
    // A chain that is still being played back must not grow, which matters for the debug key.
    if (isFollowRun)
        return;
    const int next = DrawNextHead(chain);
    chain.push_back(next);
    chainStr += std::to_string(next + 1) + " ";
    isFollowRun = true;
    lockedControls = true;
    followCurrentId = 0;
    // Sings the first head at once; the timer brings on the rest.
    ButtonPressGC();
}

void BurpsGameController::tapHead(int type) {
    if (miniData->isPause || isFollowRun || lockedControls)
        return;
    pressedHead = type;
    ButtonPressGC();
}

void BurpsGameController::playHead(int type) const {
    if (const BurpsBtnHead* singer = head(type); singer && !singer->headSound.empty())
        PlaySound(singer->headSound);
}

void BurpsGameController::ButtonPressGC() {
    if (isFollowRun) {
        // Each call sings one head. Release comes a second later, then Cooldown after a short
        // break, and that calls this again. A chain of 3 therefore takes four calls, the fourth of
        // which ends the playback and unlocks the heads.
        if (followCurrentId < chain.size()) {
            pressedHead = chain[followCurrentId];
            playHead(*pressedHead);
            ++followCurrentId;
            lockedControls = true;
            SetAlarm(*this, al_type, TurnStep, Release, seconds(1));
        } else {
            LogDebug("STOP follow action");
            audio().stopAll();
            isReset = false;
            isFollowRun = false;
            followPlayerProgress = 0;
            followCurrentId = 0;
            lockedControls = false;
            pressedHead.reset();
        }
        return;
    }

    // isReset also blocks taps in the pause after a finished chain, and isWrong does so after a
    // mistake.
    if (lockedControls || isWrong || isReset || !pressedHead)
        return;
    playHead(*pressedHead);
    if (followPlayerProgress < std::ssize(chain) && *pressedHead == chain[followPlayerProgress]) {
        const int position = followPlayerProgress;
        // Later places in the chain and a fuller bar both score more. With the default bonuses of
        // 4 and 24, the third right tap with half the bar left gives 12 for its place and about 12
        // for the time.
        addScore(roundToInt(scoreBonusChain * (position + 1) +
                            scoreBonusTime * (timeLeft + 1) / static_cast<double>(timerMaxLength)));
        messageOutput.clear();
        ++followPlayerProgress;
        if (followPlayerProgress == std::ssize(chain)) {
            messageOutput = "WIN";
            isReset = true;
        }
    } else {
        messageOutput = "LOSE";
        isReset = true;
        isWrong = true;
    }
    // Either outcome leads to a Cooldown, which then starts the next chain or the drain. The heads
    // aren't locked in this pause, so the bar keeps running down.
    if (isReset) {
        followPlayerProgress = 0;
        SetAlarm(*this, al_type, TurnStep, Cooldown, seconds(1));
    }
}

void BurpsGameController::ButtonReleaseGC() {
    messageOutput.clear();
    // Only playback needs a next step; the break leaves a moment with no head pressed before the
    // next one sings.
    if (isFollowRun)
        SetAlarm(*this, al_type, TurnStep, Cooldown, followTimeBreak * frameRate());
    pressedHead.reset();
}

void BurpsGameController::onStep() {
    MiniGameController::onStep();
    TimerStepGC();
}

void BurpsGameController::TimerStepGC() {
    if (!gameStarted || gamePaused)
        return;
    // The bar stands still while the chain is sung, though a pending bonus is still eased in.
    if (!isFollowRun && !lockedControls)
        --timeLeft;
    // This test comes before the easing, so a bonus still on its way can't save a bar that has run
    // out.
    if (timeLeft <= 0) {
        endOnEmptyBar();
        return;
    }
    if (timeExtra == 0)
        return;
    easeBonus();
    // A bonus that overfills the bar is cut off, and what is still pending goes with it.
    if (timeLeft > timerMaxLength) {
        timeLeft = timerMaxLength;
        timeExtra = timeExtraAdd = timeExtraCap = 0;
    } else if (timeLeft <= 0) {
        endOnEmptyBar();
    }
}

// Moves a part of timeExtra into the bar. The part grows by one a step until less than half of the
// bonus is left, then shrinks, but not below one. A bonus of 10 goes in as 1, 2, 3, 2, 1 and 1.
void BurpsGameController::easeBonus() {
    if (timeExtra - timeExtraAdd != 0) {
        timeLeft += timeExtraAdd;
        timeExtra -= timeExtraAdd;
        if (std::abs(timeExtra) < std::abs(timeExtraCap) && std::abs(timeExtraAdd) > 1)
            timeExtraAdd -= timeExtraSign;
        else
            timeExtraAdd += timeExtraSign;
        // A rest that has changed sign means that too much was moved, and the lines below take it
        // back. In that example the last part is 2 with only 1 left, so 1 comes off again.
        if (signOf(timeExtra) != -timeExtraSign)
            return;
    }
    timeLeft += timeExtra;
    timeExtra = timeExtraAdd = timeExtraCap = 0;
}

void BurpsGameController::endOnEmptyBar() {
    // Cleared first, so that TimerStepGC doesn't end the run again on the next step.
    gameStarted = false;
    MiniGame_DataEnd();
}

// Adds to whatever is still pending and starts the easing afresh from a part of one frame. A
// negative time works the same way downward: 1, 2, 3 and so on, which empties a bar of 900 frames
// within 42 steps.
void BurpsGameController::TimerAdd(double seconds) {
    timeExtra += roundToInt(seconds * frameRate());
    timeExtraSign = signOf(timeExtra);
    timeExtraAdd = timeExtraSign;
    timeExtraCap = roundToInt(timeExtra / 2.0);
}

void BurpsGameController::onStop() {
    audio().pauseAll();
    saveImageSpeed = animationSpeed;
    // The frames left are kept for resume, which arms the same slot with them; al_type still holds
    // which kind of alarm it was.
    saveAlarm10 = framesLeft(TurnStep);
    gamePaused = true;
    animationSpeed = 0;
    for (const Handle<BurpsBtnHead>& singer : btnHead)
        if (singer)
            singer->freeze();
}

void BurpsGameController::resume() {
    animationSpeed = saveImageSpeed;
    arm(TurnStep, saveAlarm10);
    gamePaused = false;
    isGameRunning = true;
    for (const Handle<BurpsBtnHead>& singer : btnHead)
        if (singer)
            singer->thaw();
}

void BurpsGameController::onDraw(Canvas& canvas) {
    DrawGC(canvas);
    MiniGameController::onDraw(canvas);
}

void BurpsGameController::DrawGC(Canvas& canvas) const {
    if (isDebugMode)
        drawDebugOverlay(canvas);
    drawTimeBar(canvas);

    // Playback takes precedence, because gameStarted is also true while a chain is sung.
    const GameStateText shown = isFollowRun ? Watch : gameStarted ? Repeat : Prepare;
    const double labelY = scoreLabel ? scoreLabel->y : 0;
    canvas.alignCentre();
    draw_text_outline(canvas, {viewWidth() / 2, labelY + 0.6 * Sprite("spr_BtnMiniEnd").height()}, txtGameState[shown],
                      White, Magenta, StateTextSize);
}

// A white rim, a magenta groove and the cyan time, which shrinks towards the middle as it runs out. The ink line
// round it all is the one every gauge of the game has.
void BurpsGameController::drawTimeBar(Canvas& canvas) const {
    const double width = viewWidth();
    const double height = viewHeight();
    canvas.colour = BarInk;
    canvas.fillRoundRect({41, 0.9 * height - 9, width - 41, 0.95 * height + 9}, 50);
    canvas.colour = White;
    canvas.fillRoundRect({46, 0.9 * height - 4, width - 46, 0.95 * height + 4}, 50);
    canvas.colour = Magenta;
    canvas.fillRoundRect({55, 0.9 * height, width - 55, 0.95 * height}, 75);
    if (timeLeft > 0) {
        // The bar is drawn outwards from the middle. With a full width of 600, half is 300 and the
        // cyan reaches 270 px to either side.
        const double half = timeLeft * timerDrawScale / 2;
        const double reach = 0.9 * std::round(half);
        canvas.colour = Cyan;
        canvas.fillRoundRect({width / 2 - reach, 0.91 * height, width / 2 + reach, 0.94 * height}, half / 4);
    }
    canvas.colour = White;
}

void BurpsGameController::drawDebugOverlay(Canvas& canvas) const {
    const double bottom = viewHeight();
    // Heads are shown counting from 1, as in chainStr, so 0 for prsd means that none is pressed.
    const std::pair<double, std::string> lines[] = {
        {340, "res:" + string_bool(isReset)},
        {320, fmt::format("score:{}", score())},
        {300, fmt::format("ppos:{}", followPlayerProgress)},
        {280, "chain:" + chainStr},
        {260, fmt::format("follow:{}", isFollowRun ? 1 : 0)},
        {240, fmt::format("lock:{}", lockedControls ? 1 : 0)},
        {220, fmt::format("prsd:{}", pressedHead.value_or(-1) + 1)},
    };
    draw_set_troika(canvas, DebugTextSize);
    canvas.colour = White;
    canvas.align(HAlign::Left, VAlign::Top);
    for (const auto& [above, text] : lines)
        canvas.text({120, bottom - above}, text);
    if (!messageOutput.empty())
        canvas.text({30, bottom / 2 - 40}, messageOutput);
}

} // namespace tobrik
