#pragma once
// The SDL side of the desktop host: the window, what it shows, and the cursor.
//
// Every pixel is drawn on the CPU, so the window's layers (the stage's frame, the ad strip, a full-screen
// ad) are painted straight into the window's own surface, and only the rectangles that changed are sent
// to the screen (SDL_UpdateWindowSurfaceRects). No SDL renderer is made: it would present the whole
// window every frame, and the default one loads a software OpenGL driver that costs start-up time and
// most of the process's memory for nothing.
#include "app/desktop/WindowLayers.h"
#include "platform/display/Bitmap.h"

#include <string>

struct SDL_Window;
struct SDL_Surface;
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

    /// The window's content was lost (uncovered, restored): the next present() sends all of it.
    void exposed() { _sendWhole = true; }
    /// Whether present() has anything to do.
    bool presentDue(const WindowLayers& layers) const { return _sendWhole || layers.due(); }
    /// Paints what is due of the layers into the window's surface (all of them when the surface is new)
    /// and sends those rectangles to the screen.
    void present(WindowLayers& layers);

    void setHandCursor(bool hand);
    /// Shows the picture (premultiplied ARGB) as the window's icon in task bars and window lists.
    void setIcon(const BitmapData& picture);

  private:
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr; ///< the window's surface the layers were last painted into
    int _surfaceWidth = 0;
    int _surfaceHeight = 0;
    bool _sendWhole = true;
    SDL_Cursor* _arrow = nullptr;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
};

} // namespace tav::app
