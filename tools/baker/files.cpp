/*
 * Reads, writes and lists files and splits text for the baker. Failures to read or write a file,
 * or to parse a number, go through fail(), so callers get an exception rather than a partial
 * result to check.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace baker {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !fs::is_regular_file(file))
        fail("can't read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a late write error is still noticed; the destructor would swallow it.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        fail("can't write {}", file.string());
}

std::vector<fs::path> listFiles(const fs::path& root, const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root / folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path().lexically_relative(root));
    // Directory iteration has no set order, so sorting keeps the result the same between runs.
    std::ranges::sort(files);
    return files;
}

bool isUnder(const fs::path& file, const fs::path& folder) {
    // Compares whole path components: "art/hero" holds "art/hero/a.svg" but not
    // "art/heroes/a.svg". A folder also counts as under itself.
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<double> parseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::vector<double> numbers;
    for (const std::string& word : splitWords(text)) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // The whole word must be used up: "4px" stops at the "p" and fails.
        if (*end != '\0')
            fail("\"{}\" is not a number", word);
    }
    return numbers;
}

} // namespace baker
