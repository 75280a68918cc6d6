#pragma once

#include "core/gating.h"

namespace tobrik {

/// Whether a layout keeps the text and the shortcut of a need. The gym's refusal keeps only those that are too low.
inline bool IsNeedListed(Need need, std::string_view layoutName) {
    return layoutName != "lo_low_stats" || !CheckLimitPartial("limit_gym", need);
}

} // namespace tobrik
