#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// Gives up on the source being baked. The message is shown after that source's name.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

std::string readFile(const fs::path& file);

/// Writes a file, making its folder if need be.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file under `root / folder` but the hidden ones, as sorted paths from `root`.
std::vector<fs::path> listFiles(const fs::path& root, const fs::path& folder);

/// Whether a path begins with a folder.
bool isUnder(const fs::path& file, const fs::path& folder);

std::vector<std::string> splitLines(const std::string& text);
std::vector<std::string> splitWords(const std::string& text);

/// The numbers in a list separated by spaces or commas. Anything else in it fails.
std::vector<double> parseNumbers(std::string text);

} // namespace baker
