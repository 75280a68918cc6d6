#pragma once

#include "core/mini_data.h"

namespace tobrik {

/// Opens the panel with a jingle, unless another is open. The run's best score must be known by now.
void OpenEndPanel(const MiniData& run);
/// Writes the run's figures into the panel, and locks the replay button if the hero can't go again.
void FillEndPanel(const MiniData& run);

} // namespace tobrik
