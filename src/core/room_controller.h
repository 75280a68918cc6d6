#pragma once

#include "core/prelude.h"

namespace tobrik {

class MiniScore;

/// The base of every room's controller but the splash's and the loading room's. It fades the room in, keeps the room
/// history, starts the run in a mini-game's room, and answers the back key and a return from the background.
///
/// A derived controller calls the base's `onCreate` first, numbers its timers from `FirstFreeTimer`, and passes the
/// timers and keys that are not its own to the base.
class RoomController : public Instance {
public:
    bool isBackAllowed = true;
    bool isBackPressed = false;
    bool isSkipTutorial = false;  ///< The tutorial is skipped once the screen is black.
    Handle<MiniScore> scoreLabel; ///< In a mini-game's room.

    /// Fades to black and goes back to the previous room, or home if there is none.
    void leave();

protected:
    enum BaseTimer { FadeInOver, StartLeaving, SwitchRoom, PollLogin, FirstFreeTimer };

    void onCreate() override;
    void onTimer(int slot) override;
    void onKeyPress(Key key) override;
    /// Catches up after the app has been in the background, and ends a run that was going.
    void onStep() override;
    /// Draws only the debug mode's focus line.
    void onDraw(Canvas& canvas) override;
    /// The back key: ends the run, or leaves the room, or closes the inventory.
    virtual void onBack();

private:
    void startRun();
    void pollLogin();
};

} // namespace tobrik
