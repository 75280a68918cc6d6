#pragma once

#include "minigames/toilet/beer_jump/beer_jump_items.h"

#include <array>

// The rows of window sills, and how they are laid out, from five sills in a row near the ground to one near the top.
namespace tobrik {

/// A row of the building: it lays out its sills and windows, and when it has scrolled away the building grows a new
/// one on top.
class BeerJumpPlatform : public BeerJumpItem {
public:
    int position = 0; ///< The row's number, from 0 at the bottom.

    void build();

private:
    void onCreate() override;
    void onDestroy() override;
};

/// The rows from which there are fewer sills in a row.
struct SillThresholds {
    int end5 = 10;
    int end4 = 20;
    int end3 = 40;
    int end2 = 75;
};

/// What a column of a row holds while the row is being laid out.
enum class SillSlot { Gap, Sill, Spoiled };
using SillLayout = std::array<SillSlot, 6>;

/// How many sills the row of that number gets: the thresholds are tested in order, five first.
int SillCount(const SillThresholds& thresholds, int row);

/// Lays out a row of the number's sill count at that height.
void CreatePlatforms(double y, int row, const SillThresholds& thresholds);
/// Whether a broken or soiled sill may stand at the column, given the columns so far: every run of sills side by side
/// keeps one that is whole.
bool CheckPositionBroken(int column, const SillLayout& layout);

void CreateFivePlatforms(double y, int row);
void CreateFourPlatforms(double y, int row);
void CreateThreePlatforms(double y, int row);
void CreateTwoPlatforms(double y, int row);
void CreateOnePlatform(double y, int row);
/// Row 0: six whole sills, each under a plain window.
void CreateGroundPlatforms(double y);

} // namespace tobrik
