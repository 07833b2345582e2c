#pragma once
// The SDL side of the desktop host: the window, the frame shown through its surface, and the cursor.
//
// Every pixel is drawn on the CPU, so the frame goes straight into the window's own surface and only the
// rows that changed are sent to the screen (SDL_UpdateWindowSurfaceRects). No SDL renderer is made: the
// default one loads a software OpenGL driver that costs start-up time and most of the process's memory
// for nothing.
#include "platform/display/Bitmap.h"
#include "platform/render/StageRenderer.h"

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;
struct SDL_Rect;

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

    /// Copies the changed regions of `frame` (premultiplied ARGB, the pixel size) into the window's
    /// surface; all of it when the surface is new (first frame, resize).
    void upload(const BitmapData& frame, const std::vector<PixelRect>& changed);
    /// The window's content was lost (uncovered, restored): the next present() sends all of it.
    void exposed() { _wholeDue = true; }
    /// Sends what upload() changed since the last present to the screen.
    void present();
    void setHandCursor(bool hand);

  private:
    void copyRect(const BitmapData& frame, SDL_Surface& surface, const SDL_Rect& area);

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr; ///< the window's surface the last frame went into
    int _surfaceWidth = 0;
    int _surfaceHeight = 0;
    std::vector<SDL_Rect> _pending; ///< copied but not yet shown
    bool _wholeDue = true;
    SDL_Cursor* _arrow = nullptr;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
};

} // namespace tav::app
