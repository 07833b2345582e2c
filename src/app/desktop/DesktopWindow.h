#pragma once
// The SDL side of the desktop host: the window, a streaming texture of the rendered frame, and the cursor.
#include "platform/display/Bitmap.h"
#include "platform/render/StageRenderer.h"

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
    /// Where in the window's pixels the frame is shown (the rest is black).
    void setStageArea(const PixelRect& area) { _stageArea = area; }
    /// Shows the texture in the stage's area.
    void present();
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
    PixelRect _stageArea;
};

} // namespace tav::app
