#pragma once

namespace tobrik {

/// Builds the whole state of a run: the singletons, the profile, the configuration and the services.
void InitGame();

/// Logs the line of asterisks that stands before and after the start-up's messages.
void LogRule();

} // namespace tobrik
