#pragma once
// What the window shows, as a stack of opaque rectangles in the window's pixels: the black under
// everything, the stage's frame, the ad strip and its banner, a full-screen ad over the stage. Each frame
// only the rectangles that changed are painted again, from the layers bottom to top, into the window's
// pixels, and only those are sent to the screen. Pure: the window paints through a PixelSink.
#include "platform/display/Bitmap.h"
#include "platform/render/StageRenderer.h"

#include <cstdint>
#include <vector>

namespace tav::app {

/// One opaque rectangle of the window: a frame of its own, or a solid colour.
struct WindowLayer {
    PixelRect area;                      ///< in the window's pixels
    const BitmapData* picture = nullptr; ///< premultiplied ARGB, the area's size; none: `colour`
    std::uint32_t colour = 0xff000000;   ///< opaque ARGB
    friend bool operator==(const WindowLayer&, const WindowLayer&) = default;
};

/// Where the layers are painted: the window's surface, or a picture in tests.
class PixelSink {
  public:
    virtual ~PixelSink() = default;
    /// Copies `from` (a rectangle of `picture`) to the sink with its top left corner at (x, y); colours
    /// are taken as they are, alpha dropped, as a copy onto an opaque window does.
    virtual void copy(const BitmapData& picture, const PixelRect& from, int x, int y) = 0;
    virtual void fill(const PixelRect& area, std::uint32_t colour) = 0;
};

/// The intersection of two rectangles; empty (width or height 0) when they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b);
/// `r` moved by (dx, dy).
PixelRect offset(const PixelRect& r, int dx, int dy);

/// The layers and what of the window must be painted again.
class WindowLayers {
  public:
    /// The window's size in pixels; a new size makes all of it due.
    void resize(int width, int height);
    /// The layers, bottom first. The areas of layers that differ from the last ones (added, removed,
    /// moved, another picture or colour) become due.
    void setLayers(std::vector<WindowLayer> layers);
    /// Marks a rectangle of the window as changed.
    void changed(const PixelRect& area);
    /// Marks all of the window as changed.
    void changedAll();
    bool due() const { return _allDue || !_due.empty(); }

    /// Paints what is due into `sink` and returns the rectangles painted (inside the window).
    std::vector<PixelRect> paint(PixelSink& sink);

  private:
    void paintRect(const PixelRect& area, PixelSink& sink) const;

    int _width = 0;
    int _height = 0;
    std::vector<WindowLayer> _layers;
    std::vector<PixelRect> _due;
    bool _allDue = true;
};

} // namespace tav::app
