#pragma once

#include "core/prelude.h"

// A frame of any size, drawn from a picture cut into three by three cells.
namespace tobrik {

/// How the edge cells fill each side: horizontally in x, vertically in y.
struct NineSliceConfig {
    Vec2 repeats; ///< Below 1, that pair of edges is not drawn.
    Vec2 stretch;
    Vec2 copySize;
};

/// Cuts a frame of a picture, whose origin is its top left corner, into nine centred frames, column by column.
Sprite sprite_9slice_create(const Sprite& source, int frame = 0);
NineSliceConfig sprite_9slice_config(const Sprite& cells, Vec2 size);
/// The corners are centred on the rectangle's. The centre cell is drawn once; filling the inside is up to the caller.
void sprite_9slice_draw(Canvas& canvas, const Sprite& cells, const NineSliceConfig& config, Vec2 topLeft, Vec2 size);

} // namespace tobrik
