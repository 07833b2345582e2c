/*
 * Writes pictures and plain colours into the window's SDL surface, copying rows directly when the
 * surface shares the picture's 32-bit layout and letting SDL convert otherwise.
 */
#include "app/desktop/SurfaceSink.h"

#include <SDL.h>

#include <cstring>

namespace tav::app {

// Nothing is clipped here: `from` must lie inside the picture, and its size placed at (x, y)
// inside the surface.
void SurfaceSink::copy(const BitmapData& picture, const PixelRect& from, int x, int y) {
    const std::uint32_t* source =
        picture.data() + static_cast<std::ptrdiff_t>(from.y) * picture.width() + from.x;
    // The source pointer steps in whole pixels, but this one steps in bytes because SDL's pitch is
    // in bytes. A pitch may include padding, so rows are copied one by one.
    auto* target = static_cast<std::uint8_t*>(_surface.pixels) +
                   static_cast<std::ptrdiff_t>(y) * _surface.pitch +
                   static_cast<std::ptrdiff_t>(x) * _surface.format->BytesPerPixel;
    // The layers are opaque, so their premultiplied colours are the colours to show; the alpha byte lands
    // in the surface's unused one.
    if (_surface.format->format == SDL_PIXELFORMAT_RGB888 ||
        _surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
        const std::size_t rowBytes = static_cast<std::size_t>(from.width) * 4;
        for (int row = 0; row < from.height; ++row)
            std::memcpy(target + static_cast<std::ptrdiff_t>(row) * _surface.pitch,
                        source + static_cast<std::ptrdiff_t>(row) * picture.width(), rowBytes);
        return;
    }
    SDL_ConvertPixels(from.width, from.height, SDL_PIXELFORMAT_ARGB8888, source, picture.stride(),
                      _surface.format->format, target, _surface.pitch);
}

// The casts keep the low eight bits of each shift, so 0x336699 gives red 0x33, green 0x66 and blue
// 0x99; the top byte is ignored.
void SurfaceSink::fill(const PixelRect& area, std::uint32_t colour) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_FillRect(&_surface, &rect,
                 SDL_MapRGB(_surface.format, static_cast<Uint8>(colour >> 16),
                            static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour)));
}

} // namespace tav::app
