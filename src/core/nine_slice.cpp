/*
 * Draws a frame of any size from a picture cut into three by three cells. sprite_9slice_create
 * turns the cells into the frames of one sprite, sprite_9slice_config works out how many copies
 * fill each edge, and sprite_9slice_draw places them. The configuration must come from the same
 * cells and size that are then drawn, and both loops over the cells must agree on the frame order.
 */
#include "core/nine_slice.h"

namespace tobrik {

namespace {

constexpr int CellsAcross = 3;
constexpr int Middle = 1;
/// Cells are drawn this much too large, so that no seam shows between them.
constexpr double Overlap = 0.05;

// How the edges in one direction are filled: the number of copies, their scale, and their length
// in pixels before the overlap. Zero repeats means that no edge is drawn that way.
struct Side {
    double repeats = 0;
    double stretch = 1;
    double copySize = 0;
};

Side fitSide(double cell, double target) {
    // The corners take half a cell at either end, so under two cells the gap can't hold one copy.
    // Returning here also keeps the division below from meeting zero repeats.
    if (cell <= 0 || target < 2 * cell)
        return {};
    const double repeats = std::floor((target - cell) / cell);
    // A cell of 30 and a target of 140 leave a gap of 110: 3 copies of 37 pixels, each stretched
    // to about 1.28 with the overlap.
    const double copySize = std::ceil((target - cell) / repeats);
    return {repeats, copySize / cell + Overlap, copySize};
}

/// The middle of an edge's copy. The copies are whole pixels long and so a little longer than their share of the edge:
/// spread evenly between the corners, they overlap each other rather than stick out past the far corner.
double edgeCopyAt(double start, double length, double cell, double repeats, int copy) {
    // For a start of 0, a length of 140, a cell of 30 and 3 copies, the middles lie at about 33.3,
    // 70 and 106.7.
    return start + cell / 2 + (length - cell) * (copy + 0.5) / repeats;
}

} // namespace

Sprite sprite_9slice_create(const Sprite& source, int frame) {
    // Pixels beyond three whole cells are dropped: a width of 100 gives cells of 33 and leaves out
    // the last column.
    const Vec2 cell = {std::floor(source.width() / CellsAcross), std::floor(source.height() / CellsAcross)};
    if (cell.x < 1 || cell.y < 1)
        return {};
    std::vector<Sprite> frames;
    // The column is the outer loop, so frames 0 to 2 are the left side from top to bottom. The
    // drawing counts on this order.
    for (int column = 0; column < CellsAcross; ++column)
        for (int row = 0; row < CellsAcross; ++row)
            frames.push_back(engine::paintSprite(Rect::at(cell * Vec2(column, row), cell),
                                                 [&](Canvas& canvas) { canvas.draw(source, {}, {.frame = frame}); }));
    Sprite cells = Sprite::join(frames);
    // With the origin in the middle, cells are placed by their centres.
    cells.setOrigin({std::round(cell.x / 2), std::round(cell.y / 2)});
    return cells;
}

NineSliceConfig sprite_9slice_config(const Sprite& cells, Vec2 size) {
    const Side across = fitSide(cells.width(), size.x);
    const Side down = fitSide(cells.height(), size.y);
    return {{across.repeats, down.repeats}, {across.stretch, down.stretch}, {across.copySize, down.copySize}};
}

void sprite_9slice_draw(Canvas& canvas, const Sprite& cells, const NineSliceConfig& config, Vec2 topLeft, Vec2 size) {
    for (int row = 0; row < CellsAcross; ++row) {
        for (int column = 0; column < CellsAcross; ++column) {
            // The middle of the top edge, column 1 and row 0, is frame 3.
            const int frame = column * CellsAcross + row;
            // The outer cells are centred on the rectangle's border, so they reach half a cell
            // beyond it.
            const Vec2 place = topLeft + size * Vec2(column, row) / 2;
            // True for the four corners and the centre, which are each drawn once at almost their
            // own size. What remains are the edges.
            if ((column == Middle) == (row == Middle)) {
                canvas.draw(cells, place, {.frame = frame, .scale = uniform(1 + Overlap)});
            } else if (column == Middle) {
                // Copies along the top sit one pixel higher and those along the bottom one lower;
                // the side edges below move outwards likewise.
                for (int copy = 0; copy < config.repeats.x; ++copy)
                    canvas.draw(
                        cells,
                        {edgeCopyAt(topLeft.x, size.x, cells.width(), config.repeats.x, copy), place.y + row - Middle},
                        {.frame = frame, .scale = {config.stretch.x, 1}});
            } else {
                for (int copy = 0; copy < config.repeats.y; ++copy)
                    canvas.draw(cells,
                                {place.x + column - Middle,
                                 edgeCopyAt(topLeft.y, size.y, cells.height(), config.repeats.y, copy)},
                                {.frame = frame, .scale = {1, config.stretch.y}});
            }
        }
    }
}

} // namespace tobrik
