#pragma once
// The frame as a fixed grid of tiles, and which of them a frame must redraw.
//
// NOTE: cairo's anti-aliased coverage of a pixel depends slightly on the clip rectangle it is drawn with
// (up to a few levels on edge pixels). Drawing every frame, full or partial, tile by tile with the same
// tile rectangles is what makes a partial redraw exactly equal to a full one.
#include "platform/render/PixelBox.h"

#include <vector>

namespace tav {

class DamageGrid {
public:
    DamageGrid(int width, int height, int tileSize);

    int tileSize() const { return _tile; }
    /// Marks every tile the box touches.
    void add(const PixelBox& box);
    void addAll();
    void clear();
    bool any() const { return _count > 0; }
    bool all() const { return _count == _marks.size(); }
    /// The marked tiles, cut to the frame, row by row.
    std::vector<PixelBox> tiles() const;
    /// Rectangles covering exactly the marked tiles: runs along rows, joined with equal runs below.
    std::vector<PixelBox> rects() const;

private:
    PixelBox tileBox(int col, int row) const;
    int _width, _height, _tile, _cols, _rows;
    std::vector<char> _marks;
    std::size_t _count = 0;
};

} // namespace tav
