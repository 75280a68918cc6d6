/*
 * Reads a job's sources, keeping a hash of each one's bytes under its path.
 */
#include "job.h"

namespace baker {

std::string Bench::read(const fs::path& source) {
    std::string bytes = readFile(sourceRoot / source);
    inputHashes[source] = contentHash(bytes);
    return bytes;
}

std::size_t contentHash(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

} // namespace baker
