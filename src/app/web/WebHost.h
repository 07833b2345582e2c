#pragma once
// The host in a browser page: the game's fixed frame rate on the browser's animation frames, the stage
// drawn into the page's canvas (only the changed rows sent), pointer and touch as one pointer, Escape and
// the back button as the back key, the debug log in the console, and an input script from the address
// played on frame time, as the window plays a watched one.
#include "app/web/portable/PageOptions.h"

#include <memory>

namespace tav::app::web {

class WebHost {
  public:
    explicit WebHost(PageOptions options);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Makes the game and puts its first frame on the canvas; false (with a line in the log) when the
    /// content cannot be made.
    bool start();
    /// One animation frame at `nowMs` (the page's clock): the due ticks, then the changed rows. False once
    /// the game has ended.
    bool animationFrame(double nowMs);

    void pointer(int kind, double x, double y, double left, double top, double width, double height);
    void key(bool down, const char* key);
    void back();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace tav::app::web
