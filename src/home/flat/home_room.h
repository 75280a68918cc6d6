#pragma once

namespace tobrik {

/// Creates what stands in the home room.
void PopulateHomeRoom();

} // namespace tobrik
