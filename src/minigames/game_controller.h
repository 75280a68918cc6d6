#pragma once

#include "core/room_controller.h"
#include "minigames/game_params.h"
#include "minigames/minigames.h"
#include "minigames/run_controls.h"

namespace tobrik {

/// The base of every mini-game's controller: it keeps the score, plays the gym music and stops the game.
///
/// A game calls this class's `onCreate` first, which starts the run and reads the parameters. It numbers its timers
/// from `FirstGameTimer` and passes the others on. When it is lost, it calls `MiniGame_DataEnd`.
class MiniGameController : public RoomController {
public:
    bool isGameRunning = false; ///< Play has started and not ended. The game switches it on.

    int score() const { return gameScore; }
    /// Adds to the score and shows it on the label.
    void addScore(int points);

    /// Plays the gym track whose turn it is, and after it the others, for as long as the game lasts.
    void LoadGymMusic();
    void StopGymMusic();

    /// Stops the music, the game's timers and the play, and hands the score to the run.
    void stop();

protected:
    enum MusicTimer { NextTrack = FirstFreeTimer, FirstGameTimer };

    void onTimer(int slot) override;
    /// Freezes whatever would go on by itself behind the end panel.
    virtual void onStop() {}

private:
    int gameScore = 0;
    std::string backgroundMusic;
};

/// The body of a game's stop hook.
inline void StopGame() {
    if (auto* game = first<MiniGameController>())
        game->stop();
}

/// The sound of a gym track, 1 to 8.
std::string GymTrack(int number);

/// How much taller the view is than the room: 1 on a 9:16 display.
inline double ViewScale() {
    return viewHeight() / RoomSize.y;
}

/// Moves the backdrop so that what it shows at a height of the room, such as its floor, lies at a height of the view,
/// and enlarges it if it would no longer fill the screen.
void AlignBackdrop(double roomY, double viewY);

} // namespace tobrik
