#pragma once

#include "engine/skeleton_data.h"

#include <functional>
#include <optional>
#include <stdexcept>

// The baker shares this parser, so it must need nothing of the running engine.
namespace engine {

struct SkeletonSource {
    std::string fileName;
    std::string text;
};

/// Its message begins with the file and the line at fault.
struct SkeletonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Finds the source of the skeleton of that name.
using SkeletonFinder = std::function<std::optional<SkeletonSource>(const std::string& name)>;

/// Reads a skeleton and those that it builds on (docs/skeletons.md). Throws `SkeletonError`.
SkeletonData parseSkeleton(const std::string& name, const SkeletonFinder& find);

/// Where the baker puts a skeleton's source in the data folder.
inline std::string bakedSkeletonFile(const std::string& name) {
    return "skeletons/" + name + ".skeleton";
}

} // namespace engine
