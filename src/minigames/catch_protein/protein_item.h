#pragma once

#include "core/prelude.h"

namespace tobrik {

enum class ItemType { Other, Protein };

/// Something thrown in an arc from one side of the screen, to land on the bag's rim on the other side. Protein is to
/// be caught; anything else is to be let fall.
class CatchProteinItem : public Instance {
public:
    /// Thrown now, to fall for that many seconds from the top of its arc to the bag, whose top edge is at that height.
    CatchProteinItem(double fallSeconds, double landingY) : time(fallSeconds), landingY(landingY) {}

    ItemType itemType = ItemType::Other;
    bool fading = false;   ///< Has reached the floor, and is on its way out.
    bool uncaught = false; ///< Has hit the bag's rim, and falls on.
    double highestY = 0;
    int directionItem = 1; ///< 1 thrown rightward, -1 leftward.
    double a = 0;          ///< Downward acceleration, a frame.
    double v0 = 0;         ///< Vertical speed, a frame; below 0 on the way up.
    double dx = 0;
    double time = 0; ///< Seconds of the fall from the top of the arc.

    /// Where it will be after that many more frames, if nothing stops it.
    Vec2 positionAfter(double frames) const;
    /// Moves on, or fades out once it is lower than the floor. True when it was protein and has gone.
    bool update(double floorY);

private:
    void onCreate() override;
    void throwAlong(int path);

    double landingY;
};

/// Where an item thrown along a path lands, and how high its arc goes. Paths 0 to 2 are thrown rightward from the left
/// edge, 3 to 5 leftward from the right edge.
struct ItemPath {
    double landingX;
    double highestY;
};
ItemPath PathOf(int path);

} // namespace tobrik
