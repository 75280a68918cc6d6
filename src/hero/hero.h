#pragma once

#include "core/prelude.h"
#include "core/vocabulary.h"

// What the folders above this one ask of the hero and his wardrobe.
namespace tobrik {

class OutfitData;

/// Creates the clothing data, with the bones of the skin files and nothing worn.
OutfitData& CreateOutfitManager();
/// Loads the pictures of everything that is worn.
void InitOutfitAssets();
/// Sets the hero up for an age stage.
void CfgPlayerState(AgeStage stage);
/// Adds a model to what the hero owns to wear.
void WardrobeUnlockItem(const std::string& modelId);
/// Ends a try-on, if there is one.
void WardrobeTryReset();
/// If the wardrobe is open and its row scrolls, notes where it stands in `OutfitData::cursorTabPos`.
void WardrobeStoreScroll();
/// Slides the character screen's stats drawer shut, if there is one.
void CloseStatsDrawer();
/// Whether the stats drawer is out at all.
bool IsStatsDrawerOpen();
/// Draws the wardrobe's tabs and the middle of its row of clothes, which show through the help overlay.
void DrawWardrobeHelpHoles(Canvas& canvas);

} // namespace tobrik
