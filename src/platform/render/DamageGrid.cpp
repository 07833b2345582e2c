/*
 * Collects damage as marks on a grid of square tiles, cut off at the right and bottom edges of the
 * frame. Marks add up over calls until they are cleared, and reading them as tiles or as joined
 * rectangles leaves them in place.
 */
#include "platform/render/DamageGrid.h"

#include <algorithm>

namespace tav {

// Rounds up so a partial tile still covers the edge: width 100 with tile 32 gives 4 columns, the
// last 4 pixels wide.
DamageGrid::DamageGrid(int width, int height, int tileSize)
    : _width(std::max(1, width)), _height(std::max(1, height)), _tile(std::max(8, tileSize)),
      _cols((_width + _tile - 1) / _tile), _rows((_height + _tile - 1) / _tile),
      _marks(static_cast<std::size_t>(_cols) * static_cast<std::size_t>(_rows), 0) {}

PixelBox DamageGrid::tileBox(int col, int row) const {
    return {col * _tile, row * _tile, std::min(_width, (col + 1) * _tile), std::min(_height, (row + 1) * _tile)};
}

void DamageGrid::add(const PixelBox& box) {
    PixelBox b = box.intersected({0, 0, _width, _height});
    if (b.empty()) return;
    // x1 and y1 are exclusive, hence the -1: a box ending at 32 stays out of the second 32-pixel
    // tile.
    for (int row = b.y0 / _tile; row <= (b.y1 - 1) / _tile; ++row)
        for (int col = b.x0 / _tile; col <= (b.x1 - 1) / _tile; ++col) {
            char& m = _marks[static_cast<std::size_t>(row * _cols + col)];
            // Counts a tile once however many boxes touch it, keeping _count equal to the number
            // of marked tiles.
            if (!m) {
                m = 1;
                ++_count;
            }
        }
}

void DamageGrid::addAll() {
    std::fill(_marks.begin(), _marks.end(), 1);
    _count = _marks.size();
}

void DamageGrid::clear() {
    std::fill(_marks.begin(), _marks.end(), 0);
    _count = 0;
}

std::vector<PixelBox> DamageGrid::tiles() const {
    std::vector<PixelBox> out;
    out.reserve(_count);
    for (int row = 0; row < _rows; ++row)
        for (int col = 0; col < _cols; ++col)
            if (_marks[static_cast<std::size_t>(row * _cols + col)]) out.push_back(tileBox(col, row));
    return out;
}

std::vector<PixelBox> DamageGrid::rects() const {
    std::vector<PixelBox> out;
    // Holds indices into `out`, since push_back may move its elements.
    std::vector<std::size_t> open; // rectangles that end on the previous row
    for (int row = 0; row < _rows; ++row) {
        std::vector<std::size_t> next;
        for (int col = 0; col < _cols;) {
            if (!_marks[static_cast<std::size_t>(row * _cols + col)]) {
                ++col;
                continue;
            }
            int end = col;
            while (end < _cols && _marks[static_cast<std::size_t>(row * _cols + end)]) ++end;
            PixelBox run = tileBox(col, row).united(tileBox(end - 1, row));
            // Only a run with the same left and right edges extends a rectangle, so no unmarked
            // tile gets covered.
            auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return out[i].x0 == run.x0 && out[i].x1 == run.x1;
            });
            if (above != open.end()) {
                out[*above].y1 = run.y1;
                next.push_back(*above);
            } else {
                out.push_back(run);
                next.push_back(out.size() - 1);
            }
            col = end;
        }
        // Rectangles not extended in this row drop out here and can't grow across a gap.
        open = std::move(next);
    }
    return out;
}

} // namespace tav
