#pragma once

#include "core/outfit_data.h"

// Reads the clothing files under "skins".
namespace tobrik {

/// Appends the bones that clothes follow, and the skeleton's slot for each, in drawing order.
void ImportBones(std::vector<std::string>& bones, std::vector<std::string>& slots);
void ImportSkins(std::vector<std::string>& skins);

/// Puts a skin's pictures on their bones, and the bare body's on those of its part that it leaves empty. Any other
/// skin that held one of its bones comes off whole. A bone whose record or picture is broken keeps what it has.
void LoadSkin(BoneImages& skinMap, BoneSkins& activeMap, const std::string& skinName,
              const std::vector<std::string>& bones);
/// As `LoadSkin`, into the try-on's pictures. Nothing that is worn comes off.
void WardrobeTrySetSkin(const std::string& skinName);
/// Frees every bone that the skin holds.
void UnloadSkin(BoneImages& skinMap, BoneSkins& activeMap, std::string skinName);

/// Has each foot and its leg exchange places in the drawing order, or go back.
void ChangeDrawOrder(bool belowLegs, bool force = false);

} // namespace tobrik
