#pragma once

#include "garment.h"
#include "joints.h"

namespace baker {

/// The garment alone, filling a wardrobe icon.
Image drawGarmentIcon(Bench& bench, const Joints& joints, const Garment& garment);

/// The hero in all the pieces of an outfit, filling a wardrobe icon.
Image drawOutfitIcon(Bench& bench, const Joints& joints, const std::vector<Garment>& pieces);

} // namespace baker
