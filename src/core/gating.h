#pragma once

#include "core/vocabulary.h"

#include <string_view>

namespace tobrik {

inline constexpr PerNeed<Block> NeedBlocks = {Block::N_FOOD, Block::N_SLEEP, Block::N_GYM, Block::N_TOILET,
                                              Block::N_RESPECT};

/// Whether the hero's age stage must do without this.
bool CheckIfBlocked(Block block);
/// The same for a need and its room.
bool CheckIfBlocked(Need need);

/// Whether every need reaches the named limit. If one doesn't, the limit's message panel opens.
bool CheckLimit(std::string_view name);
/// Whether that one need reaches it. Opens nothing.
bool CheckLimitPartial(std::string_view name, Need need);

} // namespace tobrik
