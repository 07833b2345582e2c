#include "app/desktop/DesktopWindow.h"

#include "app/desktop/SurfaceSink.h"
#include "platform/io/DebugLog.h"

#include <SDL.h>

#include <algorithm>

namespace tav::app {

DesktopWindow::~DesktopWindow() {
    if (_window) SDL_DestroyWindow(_window); // frees its surface too
    if (_arrow) SDL_FreeCursor(_arrow);
    if (_hand) SDL_FreeCursor(_hand);
}

bool DesktopWindow::open(const std::string& title, int width, int height, bool fullscreen,
                         std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        error = SDL_GetError();
        return false;
    }
    // Without this SDL backs the surface with an OpenGL texture where it can, loading the GL driver after
    // all; the system's own framebuffer (shared memory on X11) is all a CPU-drawn frame needs.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!SDL_GetWindowSurface(_window)) {
        error = SDL_GetError();
        return false;
    }
    _arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
}

void DesktopWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(_window, &width, &height);
}

void DesktopWindow::pixelSize(int& width, int& height) const {
    // The surface is made at the window's size in pixels (asking for it also remakes it after a resize).
    if (SDL_Surface* s = SDL_GetWindowSurface(_window)) {
        width = s->w;
        height = s->h;
        return;
    }
    windowSize(width, height);
}

void DesktopWindow::present(WindowLayers& layers) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        trace(std::string("desktop: cannot reach the window's surface (SDL: ") + SDL_GetError() + ")");
        return;
    }
    // A resize remakes the surface (perhaps at the same address): a new one holds nothing yet.
    if (surface != _surface || surface->w != _surfaceWidth || surface->h != _surfaceHeight) {
        _surface = surface;
        _surfaceWidth = surface->w;
        _surfaceHeight = surface->h;
        layers.changedAll();
        _sendWhole = true;
    }
    layers.resize(surface->w, surface->h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    SurfaceSink sink(*surface);
    const std::vector<PixelRect> painted = layers.paint(sink);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (_sendWhole) {
        SDL_UpdateWindowSurface(_window);
        _sendWhole = false;
        return;
    }
    if (painted.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(painted.size());
    for (const PixelRect& r : painted)
        rects.push_back({r.x, r.y, r.width, r.height});
    SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size()));
}

void DesktopWindow::setIcon(const BitmapData& picture) {
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    // SDL takes straight alpha; the picture's colours are premultiplied.
    for (int y = 0; y < picture.height(); ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            const std::uint32_t a = p >> 24;
            const auto straight = [&](int shift) -> std::uint32_t {
                return a == 0 ? 0 : std::min<std::uint32_t>(255, ((p >> shift) & 0xff) * 255 / a) << shift;
            };
            row[x] = (a << 24) | straight(16) | straight(8) | straight(0);
        }
    }
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void DesktopWindow::setHandCursor(bool hand) {
    if (hand == _handShown) return;
    _handShown = hand;
    if (SDL_Cursor* c = hand ? _hand : _arrow) SDL_SetCursor(c);
}

} // namespace tav::app
