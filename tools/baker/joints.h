#pragma once

#include "files.h"

#include "engine/geometry.h"

#include <map>

namespace baker {

/// The point that each bone turns about, in figure coordinates.
using Joints = std::map<std::string, engine::Vec2>;

/// The joints of the skeleton of that name. Fails if it is missing or broken.
Joints readJoints(const fs::path& sourceRoot, const std::string& skeleton);

} // namespace baker
