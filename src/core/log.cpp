/*
 * Sends messages to the engine's log, and in debug logging also stamps them and appends them to a
 * file. The file is chosen at the first such line and its name kept in gameData, so a run that
 * passes midnight stays with it.
 */
#include "core/log.h"

#include "core/dates.h"
#include "core/game_data.h"
#include "engine/files.h"

namespace tobrik {

namespace {

/// The first name of today's that no earlier run has used.
std::string freeLogFile() {
    const engine::DateTime today = engine::toDateTime(date_now());
    for (int number = 0;; ++number) {
        // With numbers 0 and 1 taken today, the name ends in _2.
        std::string name = fmt::format("logs\\log_{}{:02}{:02}_{}.txt", today.year, today.month, today.day, number);
        if (!engine::fileExists(engine::workingPath(name)))
            return name;
    }
}

} // namespace

bool LogDebug(std::string_view message) {
    // The file's name lives in gameData, so before that exists a message can't go to a file.
    if (!isDebugLog || !gameData) {
        engine::log(message);
        return false;
    }
    if (gameData->logFile.empty())
        gameData->logFile = freeLogFile();
    const std::string line = fmt::format("{} | {}", date_string_unix(date_now()), message);
    engine::appendLine(engine::workingPath(gameData->logFile), line);
    engine::log(line);
    return true;
}

} // namespace tobrik
