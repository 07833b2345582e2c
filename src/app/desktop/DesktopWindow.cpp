#include "app/desktop/DesktopWindow.h"

#include "platform/io/DebugLog.h"

#include <SDL.h>

#include <algorithm>

namespace tav::app {

DesktopWindow::~DesktopWindow() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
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
    // Every pixel is drawn on the CPU, so SDL's software renderer is all the window needs: the default one
    // loads the OpenGL driver (most of the process's memory and start-up time) for nothing. The hint keeps
    // SDL from backing the window's surface with an OpenGL texture behind the software renderer's back.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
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
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) windowSize(width, height);
}

void DesktopWindow::upload(const BitmapData& frame, const std::vector<PixelRect>& changed) {
    if (!_texture || _textureWidth != frame.width() || _textureHeight != frame.height()) {
        if (_texture) SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     std::max(frame.width(), 1), std::max(frame.height(), 1));
        if (!_texture) {
            trace(std::string("desktop: cannot make the frame texture (SDL: ") + SDL_GetError() + ")");
            return;
        }
        // The frame is opaque where the stage is; copying premultiplied pixels onto black is right elsewhere.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _textureWidth = frame.width();
        _textureHeight = frame.height();
        // A new texture holds nothing yet: fill it all, whatever changed.
        SDL_UpdateTexture(_texture, nullptr, frame.data(), frame.stride());
        return;
    }
    for (const PixelRect& r : changed) {
        SDL_Rect area{std::clamp(r.x, 0, frame.width()), std::clamp(r.y, 0, frame.height()), 0, 0};
        area.w = std::min(r.x + r.width, frame.width()) - area.x;
        area.h = std::min(r.y + r.height, frame.height()) - area.y;
        if (area.w <= 0 || area.h <= 0) continue;
        const std::uint32_t* first =
            frame.data() + static_cast<std::ptrdiff_t>(area.y) * frame.width() + area.x;
        SDL_UpdateTexture(_texture, &area, first, frame.stride());
    }
}

void DesktopWindow::present() {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_texture) {
        SDL_Rect area{};
        if (_frameArea) area = {_frameArea->x, _frameArea->y, _frameArea->width, _frameArea->height};
        SDL_RenderCopy(_renderer, _texture, nullptr, _frameArea ? &area : nullptr);
    }
    if (_overlay) _overlay(_renderer);
    SDL_RenderPresent(_renderer);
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
