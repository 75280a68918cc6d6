#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Folder {
    Data,    ///< What ships with the game. Read only.
    Working, ///< What the game keeps for the player.
};

/// A file inside one of the game's two folders. The name may use "\" or "/". One that climbs out of its folder is
/// refused by every operation, with a log line, as if there were no such file.
struct Path {
    Folder folder = Folder::Data;
    std::string name;
};

inline Path dataPath(std::string name) {
    return {Folder::Data, std::move(name)};
}

inline Path workingPath(std::string name) {
    return {Folder::Working, std::move(name)};
}

/// The file's name as the operating system knows it; nothing for a path that is refused.
std::optional<std::string> systemPath(const Path& path);

bool fileExists(const Path& path);

/// A data file that is not there is remembered as missing, so ask `fileExists` first about an optional one.
std::optional<std::string> readFile(const Path& path);

/// The lines of a text file, without their endings (CR LF, LF or none).
std::optional<std::vector<std::string>> readLines(const Path& path);

/// Replaces a working file so that a crash at any moment leaves either the old content or the new, making its folder
/// if need be. A failure is logged and leaves the old file whole.
[[nodiscard]] bool writeFile(const Path& path, std::string_view content);

bool appendLine(const Path& path, std::string_view line);
bool removeFile(const Path& path);
bool renameFile(const Path& from, const Path& to);

} // namespace engine
