/*
 * Lays out the building one row at a time. A row's build() takes its number and height: row 0 is
 * the full ground row, and for the others the thresholds turn the number into a sill count that
 * selects the layout function. These functions shuffle a six-column layout and walk it from left
 * to right, creating sills and windows as they go. Where spoiled sills are marked in the layout,
 * later columns see the earlier choices. When a row is destroyed it tells the controller, which
 * closes the loop.
 */
#include "minigames/toilet/beer_jump/beer_jump_rows.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"
#include "minigames/toilet/beer_jump/beer_jump_sills.h"
#include "minigames/toilet/beer_jump/beer_jump_windows.h"

namespace tobrik {

namespace {

BeerJumpGameController* climb() {
    return first<BeerJumpGameController>();
}

/// One in so many.
bool oneIn(int sides) {
    return randomInt(0, sides - 1) == sides - 1;
}

double columnX(int column) {
    return column * ColumnWidth();
}

/// A layout of so many sills and gaps, in random order.
SillLayout shuffledLayout(int sills) {
    SillLayout layout;
    for (int column = 0; column < 6; ++column)
        layout[column] = column < sills ? SillSlot::Sill : SillSlot::Gap;
    engine::shuffle(layout);
    return layout;
}

template <typename Sill>
void makeSill(int column, double y, int row) {
    // The row number is what the hero's land() later hands to scoreRow().
    create<Sill>({columnX(column), y}).position = row;
}

void makeWindow(int column, double y) {
    create<BeerJumpWindow>({columnX(column), y});
}

/// A plain window, or one with a woman in it once in so many times.
void makeWindowOrWoman(int column, double y, int womanOneIn) {
    if (oneIn(womanOneIn))
        create<BeerJummpWindowBaba>({columnX(column), y});
    else
        makeWindow(column, y);
}

void makeBrokenOrPoop(int column, double y) {
    if (oneIn(2)) {
        // Neither spoiled kind derives from BeerJumpSill, so land() does not find it and it needs
        // no row number.
        create<BeerJumpSillBroken>({columnX(column), y});
    } else {
        create<BeerJumpShit>({columnX(column) + ColumnWidth() / 2, y});
        create<BeerJumpSillShit>({columnX(column), y});
    }
}

/// The sill moves over three columns, the one it starts at and the two to its right.
void makeMovingSill(int column, double y, int row) {
    create<BeerJumpSillMove>({columnX(column), y}).position = row;
}

bool gapsToTheRight(const SillLayout& layout, int column) {
    // The bound is tested first, so the layout is not read past column 5: column 3 looks at 4 and
    // 5, and column 4 is turned down at once.
    return column + 2 < 6 && layout[column + 1] == SillSlot::Gap && layout[column + 2] == SillSlot::Gap;
}

/// Makes the sill of a column that holds one: broken or soiled with a chance of one in `spoilOneIn` while fewer than
/// `cap` have been made and the column allows one, else whole. `refused` makes the whole sill when the column does not
/// allow a spoiled one.
template <typename Refused>
void makeSpoiledOrWhole(SillLayout& layout, int column, double y, int row, int& spoiled, int cap, Refused refused) {
    // Once the cap is reached no draw is made and the sill is whole. Otherwise one try in three
    // asks for a spoiled sill, which the neighbours may still refuse.
    if (spoiled < cap && oneIn(3)) {
        if (CheckPositionBroken(column, layout)) {
            makeBrokenOrPoop(column, y);
            // Without this mark the check for the next columns would count this sill as whole, and
            // a run could end up with nothing to land on.
            layout[column] = SillSlot::Spoiled;
            ++spoiled;
        } else {
            refused();
        }
    } else {
        makeSill<BeerJumpSill>(column, y, row);
    }
}

/// Walks from a column over spoiled sills in one direction, and tells whether it comes to a whole one.
bool reachesWholeSill(const SillLayout& layout, int from, int step) {
    // Spoiled sills are stepped over; the first gap or whole sill decides, and running off the
    // edge counts as finding none.
    for (int column = from; column >= 0 && column < 6; column += step)
        if (layout[column] != SillSlot::Spoiled)
            return layout[column] == SillSlot::Sill;
    return false;
}

} // namespace

int SillCount(const SillThresholds& thresholds, int row) {
    // The limits are exclusive: with the default thresholds row 9 gets five sills, row 10 four,
    // row 74 two and row 75 one.
    if (row < thresholds.end5)
        return 5;
    if (row < thresholds.end4)
        return 4;
    if (row < thresholds.end3)
        return 3;
    if (row < thresholds.end2)
        return 2;
    return 1;
}

void CreatePlatforms(double y, int row, const SillThresholds& thresholds) {
    switch (SillCount(thresholds, row)) {
    case 5: CreateFivePlatforms(y, row); break;
    case 4: CreateFourPlatforms(y, row); break;
    case 3: CreateThreePlatforms(y, row); break;
    case 2: CreateTwoPlatforms(y, row); break;
    default: CreateOnePlatform(y, row); break;
    }
}

bool CheckPositionBroken(int column, const SillLayout& layout) {
    // Columns are laid out from the left, so column 1 is still unspoiled here and anything but a
    // gap is a whole sill.
    if (column <= 0)
        return layout[1] != SillSlot::Gap;
    if (column >= 5)
        return reachesWholeSill(layout, 4, -1);
    // With sills at 1 and 2 between gaps at 0 and 3, column 1 may be spoiled because 2 is whole.
    // Column 2 is then refused: to the left it passes 1 and meets a gap, to the right it meets one
    // at once. A sill standing alone is refused too.
    return reachesWholeSill(layout, column - 1, -1) || reachesWholeSill(layout, column + 1, 1);
}

void CreateGroundPlatforms(double y) {
    for (int column = 0; column < 6; ++column) {
        makeSill<BeerJumpSill>(column, y, 0);
        makeWindow(column, y);
    }
}

void CreateFivePlatforms(double y, int row) {
    const SillLayout layout = shuffledLayout(5);
    int broken = 0;
    bool previousBroken = false;
    for (int column = 0; column < 6; ++column) {
        if (layout[column] == SillSlot::Gap) {
            previousBroken = false;
            continue;
        }
        // At most two sills break and never two side by side, so at least three whole ones remain.
        // A gap clears previousBroken, so the sills on either side of it may both break.
        const bool breaks = broken < 2 && oneIn(4) && !previousBroken;
        if (breaks) {
            create<BeerJumpSillBroken>({columnX(column), y});
            ++broken;
        } else {
            makeSill<BeerJumpSill>(column, y, row);
        }
        previousBroken = breaks;
        makeWindow(column, y);
    }
}

void CreateFourPlatforms(double y, int row) {
    SillLayout layout = shuffledLayout(4);
    int spoiled = 0;
    for (int column = 0; column < 6; ++column) {
        if (layout[column] == SillSlot::Gap)
            continue;
        makeSpoiledOrWhole(layout, column, y, row, spoiled, 2, [&] { makeSill<BeerJumpSill>(column, y, row); });
        makeWindow(column, y);
    }
}

void CreateThreePlatforms(double y, int row) {
    SillLayout layout = shuffledLayout(3);
    int spoiled = 0;
    for (int column = 0; column < 6; ++column) {
        // No draw is made here, unlike in the row of two. Starting only at column 0 or 3 keeps a
        // moving sill within its own half of the building.
        if ((column == 0 || column == 3) && gapsToTheRight(layout, column)) {
            makeMovingSill(column, y, row);
            // Together with the loop's own step this goes from column 0 to 3, past the gaps the
            // sill glides over.
            column += 2;
            continue;
        }
        if (layout[column] == SillSlot::Gap)
            continue;
        makeSpoiledOrWhole(layout, column, y, row, spoiled, 2, [&] { makeSill<BeerJumpSill>(column, y, row); });
        makeWindowOrWoman(column, y, 10);
    }
}

void CreateTwoPlatforms(double y, int row) {
    SillLayout layout = shuffledLayout(2);
    int spoiled = 0;
    for (int column = 0; column < 6; ++column) {
        if (layout[column] == SillSlot::Gap)
            continue;
        // After a moving sill the walk resumes at column 3 or later, where this test fails, so the
        // row gets one at most.
        if (column <= 2 && oneIn(4) && gapsToTheRight(layout, column)) {
            makeMovingSill(column, y, row);
            column += 2;
            continue;
        }
        // A sill standing alone is always refused when the spoiling draw succeeds, so here it is a
        // disappearing one once in 15 (1/3 times 1/5) and a plain one otherwise.
        makeSpoiledOrWhole(layout, column, y, row, spoiled, 1, [&] {
            if (oneIn(5))
                makeSill<BeerJumpSillDisappear>(column, y, row);
            else
                makeSill<BeerJumpSill>(column, y, row);
        });
        makeWindowOrWoman(column, y, 10);
    }
}

void CreateOnePlatform(double y, int row) {
    const SillLayout layout = shuffledLayout(1);
    for (int column = 0; column < 6; ++column) {
        if (layout[column] == SillSlot::Gap)
            continue;
        // Column 3 is the last from which a glide of two columns stays on the screen. Up to there
        // a sill moves in 1/3 of cases, disappears in 2/9 and is plain in 4/9.
        if (column <= 3 && oneIn(3)) {
            auto& sill = create<BeerJumpSillMove>({columnX(column), y});
            sill.position = row;
            sill.acceleration = randomReal(2, 5);
            return;
        }
        if (oneIn(3))
            makeSill<BeerJumpSillDisappear>(column, y, row);
        else
            makeSill<BeerJumpSill>(column, y, row);
        makeWindowOrWoman(column, y, 5);
    }
}

void BeerJumpPlatform::onCreate() {
    if (randomInt(0, 3) == 3)
        create<BeerJumpAddFeature>({x + randomReal(-100, viewWidth() - 100), y + randomReal(-100, 100)});
}

// The position and the height must be set before this is called, as both decide what is created.
// After the end of the game it creates nothing.
void BeerJumpPlatform::build() {
    const BeerJumpGameController* game = climb();
    if (!game || game->gameEnd)
        return;
    if (position == 0)
        CreateGroundPlatforms(y);
    else
        CreatePlatforms(y, position, game->thresholds);
}

void BeerJumpPlatform::onDestroy() {
    // A row may be destroyed when no controller is left, and then no new one is asked for.
    if (auto* game = climb())
        game->replaceRow();
}

} // namespace tobrik
