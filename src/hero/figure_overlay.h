#pragma once

#include "core/prelude.h"

// What the debug mode draws over the hero.
namespace tobrik {

/// A cross on a dressed bone, and the skins that it wears.
void DrawBoneOverlay(Canvas& canvas, const std::string& bone, const engine::BoneState& state);
/// The figure's box, its animation, the player's progress, and a square to judge sizes by.
void DrawFigureOverlay(Canvas& canvas, const Instance& figure);

} // namespace tobrik
