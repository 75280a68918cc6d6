#pragma once

namespace tobrik {

/// Builds the whole state of a run: the singletons, the profile, the configuration and the services.
void InitGame();

} // namespace tobrik
