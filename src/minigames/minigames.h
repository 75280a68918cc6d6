#pragma once

#include "core/prelude.h"

// What the folders above this one ask of a mini-game run.
namespace tobrik {

class GameCard;
class MiniScore;

/// Resets `MiniData` for a new run.
void MiniGame_DataBegin();
/// Reads the parameters and the best score of the game that `MiniData::gameTag` names.
void MiniGame_LoadParams();
/// Puts the end button and the score label at the top of the view, in front of the room's controller.
Handle<MiniScore> MiniGame_CreateControls(const Instance& controller);
/// Ends the run: stops the game, pays for it and opens the end panel. Does nothing once the run has ended.
void MiniGame_DataEnd();
/// Pauses the run behind a panel of that layout, or closes the panel and resumes.
void MiniGame_Pause(const std::string& layout);

/// Lays out a game's loading card.
void PrepareGuideData(GameCard& card, std::string_view gameTag);

} // namespace tobrik
