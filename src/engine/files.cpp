#include "engine/files.h"

#include "engine/engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& name, const char* mode) {
    return {std::fopen(name.c_str(), mode), &std::fclose};
}

std::optional<std::string> writablePath(const Path& path) {
    if (path.folder == Folder::Working)
        return systemPath(path);
    log(fmt::format("Files: '{}' is read only", path.name));
    return std::nullopt;
}

File openForWriting(const std::string& name, const char* mode) {
    std::error_code ignored;
    fs::create_directories(fs::path(name).parent_path(), ignored);
    return openFile(name, mode);
}

bool put(const File& file, std::string_view content) {
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

/// A rename is only safe from a power cut once its folder is on the disk too.
void syncFolderOf(const std::string& name) {
    if (const int folder = open(fs::path(name).parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

std::optional<std::string> systemPath(const Path& path) {
    std::string name = path.name;
    std::ranges::replace(name, '\\', '/');
    name.erase(0, name.find_first_not_of('/'));
    if (name.find('\0') != std::string::npos || ("/" + name + "/").find("/../") != std::string::npos) {
        log(fmt::format("Files: refused '{}', which leaves its folder", path.name));
        return std::nullopt;
    }
    const Platform& platform = Engine::current().platform;
    return (fs::path(path.folder == Folder::Data ? platform.dataFolder : platform.workingFolder) / name).string();
}

bool fileExists(const Path& path) {
    const auto name = systemPath(path);
    std::error_code ignored;
    return name && fs::is_regular_file(*name, ignored);
}

std::optional<std::string> readFile(const Path& path) {
    const File file = fileExists(path) ? openFile(*systemPath(path), "rb") : File(nullptr, &std::fclose);
    if (!file) {
        if (path.folder == Folder::Data)
            noteMissing(path.name);
        return std::nullopt;
    }
    std::string content;
    char block[16384];
    while (const std::size_t length = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, length);
    if (std::ferror(file.get())) {
        log(fmt::format("Files: could not read '{}'", path.name));
        return std::nullopt;
    }
    return content;
}

std::optional<std::vector<std::string>> readLines(const Path& path) {
    const auto content = readFile(path);
    if (!content)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < content->size();) {
        const std::size_t end = std::min(content->find('\n', start), content->size());
        if (std::string& line = lines.emplace_back(*content, start, end - start); line.ends_with('\r'))
            line.pop_back();
        start = end + 1;
    }
    return lines;
}

bool writeFile(const Path& path, std::string_view content) {
    const auto name = writablePath(path);
    if (!name)
        return false;
    const std::string temporary = *name + ".tmp";
    const File file = openForWriting(temporary, "wb");
    if (!put(file, content) || fsync(fileno(file.get())) != 0 || std::rename(temporary.c_str(), name->c_str()) != 0) {
        log(fmt::format("Files: could not write '{}': {}", path.name, std::strerror(errno)));
        unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(*name);
    return true;
}

bool appendLine(const Path& path, std::string_view line) {
    const auto name = writablePath(path);
    return name && put(openForWriting(*name, "ab"), std::string(line) + '\n');
}

bool removeFile(const Path& path) {
    const auto name = writablePath(path);
    return name && unlink(name->c_str()) == 0;
}

bool renameFile(const Path& from, const Path& to) {
    const auto oldName = writablePath(from);
    const auto newName = writablePath(to);
    return oldName && newName && std::rename(oldName->c_str(), newName->c_str()) == 0;
}

} // namespace engine
