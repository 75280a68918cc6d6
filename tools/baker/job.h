#pragma once

#include "files.h"

#include <functional>
#include <map>

namespace baker {

/// A job's only way to the disk. It notes what the job reads, so that the job runs again when any of that changes, and
/// holds what the job makes until it has succeeded.
class Bench {
public:
    explicit Bench(fs::path sourceRoot) : sourceRoot(std::move(sourceRoot)) {}

    /// The contents of a source, by its path from the source root ("art/style.css").
    std::string read(const fs::path& source);

    /// Makes a file, by its path from the data folder.
    void write(const fs::path& output, std::string bytes) { outputs[output] = std::move(bytes); }

    /// Adds INI text, whole sections, to a file that many jobs share ("sprites/index.ini").
    void addToIndex(const fs::path& index, const std::string& text) { indexEntries[index] += text; }

private:
    friend class Oven;

    fs::path sourceRoot;
    std::map<fs::path, std::size_t> inputHashes;
    std::map<fs::path, std::string> outputs;
    std::map<fs::path, std::string> indexEntries;
};

/// One thing to bake. Jobs run side by side, and report a broken source by throwing (see fail()).
struct Job {
    /// What it makes ("sprite spr_Coin"). Two jobs of one name are an error.
    std::string name;
    /// The file or folder that an error is blamed on.
    fs::path source;
    std::function<void(Bench&)> bake;
    /// Whatever the result depends on besides the files read, such as a folder's list of frames.
    std::string settings = {};
};

std::size_t contentHash(std::string_view bytes);

} // namespace baker
