#pragma once

#include "core/typed_timers.h"
#include "minigames/game_controller.h"
#include "minigames/toilet/burps/burps_head.h"

#include <array>

namespace tobrik {

/// The burp memory game. Six heads burp a sequence, the demonstration, and the player taps them in the same order. A
/// sequence repeated right earns bonus time and a new one, a burp longer; the first wrong head ends the run, and so
/// does the time bar, which runs only while it is the player's turn.
class BurpsGameController : public MiniGameController {
public:
    static constexpr int HeadCount = 6;

    /// The heads of the sequence, in order.
    const std::vector<int>& sequence() const { return chain; }
    /// The heads of the sequence as the debug overlay spells them: from 1, each followed by a blank.
    const std::string& sequenceText() const { return chainStr; }
    bool isDemonstrating() const { return isFollowRun; }
    /// Whether a tap on a head now counts.
    bool isPlayersTurn() const { return gameStarted && !isFollowRun && !lockedControls && !isWrong && !isReset; }
    bool hasStarted() const { return gameStarted; }
    bool wasWrong() const { return isWrong; }
    /// How many heads of the sequence the player has repeated in this turn.
    int repeated() const { return followPlayerProgress; }
    /// The time bar, in frames.
    int timeLeftOnBar() const { return timeLeft; }
    int barLength() const { return timerMaxLength; }
    const BurpsBtnHead* head(int type) const { return type >= 0 && type < HeadCount ? btnHead[type].get() : nullptr; }

    /// The player's tap on a head.
    void tapHead(int type);
    /// Bonus time, in seconds; negative takes time away. It flows into the bar over the next frames.
    void TimerAdd(double seconds);
    /// Adds a head to the sequence and starts the demonstration, unless one is running.
    void NewChainGC();
    /// Undoes what the stop hook froze.
    void resume();

private:
    enum Timer { TurnStep = FirstGameTimer };
    /// The two uses of the turn's timer.
    enum StepKind { Release = 0, Cooldown = 1 };

    void onCreate() override;
    void onTimer(int slot) override;
    void onKeyPress(Key key) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void CreateRoomGC();
    void readParams();
    void TimerStepGC();
    /// Moves pending bonus time into the bar, a little more each frame up to half of it and less after that.
    void easeBonus();
    void endOnEmptyBar();
    void ButtonPressGC();
    void ButtonReleaseGC();
    void ButtonCooldownGC();
    void playHead(int type) const;
    void DrawGC(Canvas& canvas) const;
    void drawTimeBar(Canvas& canvas) const;
    void drawDebugOverlay(Canvas& canvas) const;

    double scoreBonusTime = 24;
    double scoreBonusChain = 4;
    double gameLength = 15;
    double rewardTime = 1.5;

    TimerKinds al_type = {{TurnStep, std::nullopt}};
    std::vector<int> chain;
    std::string chainStr;
    bool isFollowRun = false;
    std::size_t followCurrentId = 0;
    double followTimeBreak = 0.1; ///< Seconds of quiet between two burps of the demonstration.
    int followPlayerProgress = 0;
    std::optional<int> pressedHead;
    bool lockedControls = false;
    bool gameStarted = false;
    bool isReset = false;
    bool isWrong = false;
    bool gamePaused = false;

    int timerMaxLength = 0;
    int timeLeft = 0;
    int timeExtra = 0;    ///< Bonus frames still to come; negative takes them away.
    int timeExtraAdd = 0; ///< What the next frame moves.
    int timeExtraCap = 0; ///< Half of the bonus, after which the step shrinks.
    int timeExtraSign = 0;
    double timerDrawMargin = 50;
    double timerMaxWidth = 0;
    double timerDrawScale = 0;

    std::array<Handle<BurpsBtnHead>, HeadCount> btnHead;
    std::array<std::string, 3> txtGameState; ///< Get ready, watch, and repeat.
    std::string messageOutput;               ///< "WIN" or "LOSE" after a turn, for the debug overlay.
    double saveAlarm10 = 0;
    double saveImageSpeed = 0;
};

/// The next head of a sequence: any of the six to begin with, and after that any but the last.
int DrawNextHead(const std::vector<int>& sequence);

void MiniBurps_LoadParams(const IniFile& ini, std::string_view section);
void MiniBurps_Pause();
void MiniBurps_Resume();

} // namespace tobrik
