#pragma once
// Paints window layers into an SDL surface: rows copied as they are when the surface holds 32-bit RGB
// (the usual window surface), converted by SDL otherwise. The surface must be locked when it asks to be.
#include "app/desktop/WindowLayers.h"

struct SDL_Surface;

namespace tav::app {

class SurfaceSink : public PixelSink {
  public:
    explicit SurfaceSink(SDL_Surface& surface) : _surface(surface) {}
    void copy(const BitmapData& picture, const PixelRect& from, int x, int y) override;
    void fill(const PixelRect& area, std::uint32_t colour) override;

  private:
    SDL_Surface& _surface;
};

} // namespace tav::app
