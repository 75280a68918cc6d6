#pragma once

#include "engine/geometry.h"

namespace tobrik {

/// The square of the screen that a photo taken now would show.
engine::Rect PhotoArea();

} // namespace tobrik
