#pragma once

#include "core/room_controller.h"

namespace tobrik {

/// Runs the character screen, where the main theme plays. The back key leaves it, in silence.
class CharacterScreenController : public RoomController {
public:
    void goBack() { onBack(); }

private:
    void onCreate() override;
    void onBack() override;
};

/// Puts the hero, his level bar, the stats drawer and the buttons in the character room.
void PopulateCharacterRoom();

} // namespace tobrik
