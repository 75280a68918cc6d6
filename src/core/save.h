#pragma once

#include "engine/files.h"

namespace tobrik {

inline engine::Path SaveFile() {
    return engine::workingPath("userdata.dat");
}

/// Asks for a save, which is written once the requests pause.
void SaveData();
/// Counts one frame of a pending save, and writes it when it is due.
void SaveDataAlarm();
/// Writes the save file now. If that fails the old file stays whole and the save stays pending.
void SaveDataPerform();

/// Reads the save file into the singletons. One that can't be read is moved aside and counts as none.
void LoadData();
/// Brings a loaded level within the level cap, which is known only once the configuration has been read.
void ClampLoadedLevel();

} // namespace tobrik
