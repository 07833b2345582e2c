#pragma once
// The SDL side of the desktop host: the window, a streaming texture of the rendered frame, and the cursor.
// The window draws through SDL's software renderer (no OpenGL): the frame is CPU-drawn already.
#include "platform/display/Bitmap.h"
#include "platform/render/StageRenderer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace tav::app {

class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Makes a resizable window of `width` x `height` (the desktop's size when fullscreen). False, with
    /// `error` set, when no window can be made. Video must already be initialised.
    bool open(const std::string& title, int width, int height, bool fullscreen, std::string& error);

    /// The window's size in mouse coordinates, and in pixels (larger on high-density screens).
    void windowSize(int& width, int& height) const;
    void pixelSize(int& width, int& height) const;

    /// Copies the changed regions of `frame` (premultiplied ARGB, the pixel size) into the texture,
    /// remaking the texture first when the frame's size changed.
    void upload(const BitmapData& frame, const std::vector<PixelRect>& changed);
    /// Shows the texture in the stage's area.
    void present();
    /// Where present() puts the frame, in pixels; none (the default): the whole window.
    void setFrameArea(std::optional<PixelRect> area) { _frameArea = area; }
    /// Draws layers over the frame (an ad strip, an ad over the stage) in present(), before it shows.
    void setOverlay(std::function<void(SDL_Renderer*)> draw) { _overlay = std::move(draw); }
    void setHandCursor(bool hand);
    /// Shows the picture (premultiplied ARGB) as the window's icon in task bars and window lists.
    void setIcon(const BitmapData& picture);

  private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    SDL_Cursor* _arrow = nullptr;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
    std::optional<PixelRect> _frameArea;
    std::function<void(SDL_Renderer*)> _overlay;
};

} // namespace tav::app
