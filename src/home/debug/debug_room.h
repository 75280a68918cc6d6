#pragma once

#include "core/room_controller.h"

namespace tobrik {

/// The developer's room: a grid of buttons that edit the player's state, the state itself, a dump of the need timers,
/// and a test of outlined text in every size and colour. Leaving it ends debug mode.
class DebugRoomController : public RoomController {
public:
    enum class ColourSlot { Front, Back, Room };

    /// Moves one of the font test's colours, or the room's, a step along the list, round at either end.
    void stepColour(ColourSlot slot, int step);
    /// The font test's next size.
    void nextFontSize();
    void goBack() { onBack(); }

    std::string debugString;
    int fontSize = 16;
    std::vector<Colour> cols;
    int colBack = 1;
    int colFront = 0;
    int colBg = 16;

private:
    void onCreate() override;
    void onBack() override;
    void onDraw(Canvas& canvas) override;

    std::string stateText() const;
    std::string timerDump() const;

    std::vector<std::string> needStr;
};

/// The buttons of the debug room, the mode's switch and the way to the room.
void PopulateDebugRoom();

} // namespace tobrik
