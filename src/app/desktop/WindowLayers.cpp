/*
 * Keeps a list of due rectangles and repaints just those from a stack of opaque layers. Changes
 * reach the list through resize, setLayers and changed; paint takes the list, leaves it empty for
 * the next frame and draws each rectangle on its own. While the whole window is due, single
 * rectangles are not recorded, because one rectangle of the window's size stands for them. Due
 * rectangles are not merged, so where two overlap the shared pixels are painted twice.
 */
#include "app/desktop/WindowLayers.h"

#include <algorithm>

namespace tav::app {

namespace {
bool empty(const PixelRect& r) {
    return r.width <= 0 || r.height <= 0;
}
bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
} // namespace

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch do not meet: spans 0 to 10 and 10 to 20 give x = 10 and right =
    // 10, so the width is 0.
    if (right <= x || bottom <= y) return {x, y, 0, 0};
    return {x, y, right - x, bottom - y};
}

PixelRect offset(const PixelRect& r, int dx, int dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

void WindowLayers::resize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    changedAll();
}

// Layers are compared by their place in the stack, so one inserted at the bottom makes those above
// it due as well. Pictures are compared by pointer: new pixels in the same bitmap go unnoticed
// here and need a call to changed.
void WindowLayers::setLayers(std::vector<WindowLayer> layers) {
    const std::size_t count = std::max(layers.size(), _layers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const WindowLayer* before = i < _layers.size() ? &_layers[i] : nullptr;
        const WindowLayer* after = i < layers.size() ? &layers[i] : nullptr;
        if (before && after && *before == *after) continue;
        // Both the old and the new area are due, since a layer that moved also uncovers what was
        // below it.
        if (before) changed(before->area);
        if (after) changed(after->area);
    }
    _layers = std::move(layers);
}

void WindowLayers::changed(const PixelRect& area) {
    if (_allDue) return;
    const PixelRect inside = intersect(area, {0, 0, _width, _height});
    if (!empty(inside)) _due.push_back(inside);
}

void WindowLayers::changedAll() {
    _allDue = true;
    _due.clear();
    if (_width > 0 && _height > 0) _due.push_back({0, 0, _width, _height});
}

std::vector<PixelRect> WindowLayers::paint(PixelSink& sink) {
    if (_allDue) changedAll(); // the window's size may have come after the call
    std::vector<PixelRect> painted;
    painted.swap(_due);
    _allDue = false;
    for (const PixelRect& area : painted)
        paintRect(area, sink);
    return painted;
}

void WindowLayers::paintRect(const PixelRect& area, PixelSink& sink) const {
    // Layers are opaque: painting starts at the topmost one that covers the whole rectangle (black where
    // none does, as under the letterbox bars).
    std::size_t first = _layers.size();
    // With two layers of which only the lower contains the area, first goes from 2 to 1 and
    // painting starts at index 0. If none contains it, first reaches 0 and black goes down before
    // all layers.
    while (first > 0 && !contains(_layers[first - 1].area, area))
        --first;
    if (first == 0) sink.fill(area, 0xff000000);
    for (std::size_t i = first == 0 ? 0 : first - 1; i < _layers.size(); ++i) {
        const WindowLayer& layer = _layers[i];
        PixelRect part = intersect(area, layer.area);
        if (empty(part)) continue;
        if (!layer.picture) {
            sink.fill(part, layer.colour);
            continue;
        }
        // A picture smaller than its area (never, when the layout and the renderers agree) shows what is
        // below it in the rest.
        part = intersect(part, {layer.area.x, layer.area.y, layer.picture->width(), layer.picture->height()});
        if (empty(part)) continue;
        // The source rectangle is in the picture's own pixels: for a layer at (100, 50), a part at
        // (120, 60) is read from (20, 10).
        sink.copy(*layer.picture, offset(part, -layer.area.x, -layer.area.y), part.x, part.y);
    }
}

} // namespace tav::app
