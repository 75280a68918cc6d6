#pragma once

#include "ui/layout.h"

namespace tobrik {

/// Creates the elements of one group of a layout and sets them out in rows, from a point on the panel's left edge
/// downward. Gives the y at which the group ends.
double BuildPanelGroup(const Layout& layout, Group group, Vec2 start);

} // namespace tobrik
