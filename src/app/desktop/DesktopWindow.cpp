#include "app/desktop/DesktopWindow.h"

#include "platform/io/DebugLog.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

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

void DesktopWindow::copyRect(const BitmapData& frame, SDL_Surface& surface, const SDL_Rect& area) {
    const std::uint32_t* from = frame.data() + static_cast<std::ptrdiff_t>(area.y) * frame.width() + area.x;
    auto* to = static_cast<std::uint8_t*>(surface.pixels) +
               static_cast<std::ptrdiff_t>(area.y) * surface.pitch +
               static_cast<std::ptrdiff_t>(area.x) * surface.format->BytesPerPixel;
    // The frame is opaque where the stage is, so its premultiplied pixels are the colours to show.
    if (surface.format->format == SDL_PIXELFORMAT_RGB888 ||
        surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
        const std::size_t rowBytes = static_cast<std::size_t>(area.w) * 4;
        for (int y = 0; y < area.h; ++y)
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                        from + static_cast<std::ptrdiff_t>(y) * frame.width(), rowBytes);
        return;
    }
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, from, frame.stride(), surface.format->format,
                      to, surface.pitch);
}

void DesktopWindow::upload(const BitmapData& frame, const std::vector<PixelRect>& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        trace(std::string("desktop: cannot reach the window's surface (SDL: ") + SDL_GetError() + ")");
        return;
    }
    const bool fresh = surface != _surface || surface->w != _surfaceWidth || surface->h != _surfaceHeight;
    _surface = surface;
    _surfaceWidth = surface->w;
    _surfaceHeight = surface->h;
    const int w = std::min(frame.width(), surface->w), h = std::min(frame.height(), surface->h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (fresh) {
        // A new surface holds nothing yet: fill it all, whatever changed.
        if (w > 0 && h > 0) copyRect(frame, *surface, SDL_Rect{0, 0, w, h});
        _wholeDue = true;
    } else {
        for (const PixelRect& r : changed) {
            SDL_Rect area{std::clamp(r.x, 0, w), std::clamp(r.y, 0, h), 0, 0};
            area.w = std::min(r.x + r.width, w) - area.x;
            area.h = std::min(r.y + r.height, h) - area.y;
            if (area.w <= 0 || area.h <= 0) continue;
            copyRect(frame, *surface, area);
            _pending.push_back(area);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void DesktopWindow::present() {
    if (_wholeDue) {
        SDL_UpdateWindowSurface(_window);
    } else if (!_pending.empty()) {
        SDL_UpdateWindowSurfaceRects(_window, _pending.data(), static_cast<int>(_pending.size()));
    }
    _wholeDue = false;
    _pending.clear();
}

void DesktopWindow::setHandCursor(bool hand) {
    if (hand == _handShown) return;
    _handShown = hand;
    if (SDL_Cursor* c = hand ? _hand : _arrow) SDL_SetCursor(c);
}

} // namespace tav::app
