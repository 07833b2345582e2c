#pragma once
// The root of the display tree: its design size, frame rate and scale mode, and the routing of pointer
// and key input to the objects of the tree.
#include "platform/display/Container.h"

#include <optional>

namespace tav {

class SurfaceCache;

/// How the host fits the stage's design size to the screen.
enum class ScaleMode { ExactFit, ShowAll, NoBorder, NoScale };

class Stage : public Container {
    TAV_CLASS(Stage, Container, "platform.display")

  public:
    Stage() : Stage(800, 600, 30) {}
    Stage(double width, double height, int frameRate);
    ~Stage() override;

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    int frameRate() const { return _frameRate; }
    void setFrameRate(int fps);
    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode m) { _scaleMode = m; }

    // Pointer input, in stage coordinates.
    void pointerMove(Point p);
    void pointerDown();
    void pointerUp();
    Point pointer() const { return _pointer; }
    bool isPointerDown() const { return _pointerDown; }

    /// Sends a key to the stage (bubbling from the stage itself).
    void keyDown(int keyCode);
    void keyUp(int keyCode);

    /// The object a pointer event at `p` is sent to: the target found by the hit test, or the stage.
    DisplayObject* hitTarget(Point p);
    /// The object under the pointer after the last pointer event.
    DisplayObject* objectUnderPointer() const { return _over.lock().get(); }
    /// True when the object under the pointer, or one of its ancestors, asks for the hand cursor.
    bool wantsHandCursor() const;
    /// Every shown leaf object (shapes, text, bitmaps) under the stage point, back to front.
    std::vector<DisplayObject*> getObjectsUnderPoint(Point p);

    /// The pieces of drawing kept by the renderer that draws this stage, for one-off pictures of its
    /// objects to share (null when no renderer has drawn it).
    const std::shared_ptr<SurfaceCache>& renderCache() const { return _renderCache; }
    void setRenderCache(std::shared_ptr<SurfaceCache> cache) { _renderCache = std::move(cache); }

    void beginDrag(Container& object, bool lockCenter, std::optional<Rect> limits);
    /// Ends the drag that runs, whichever object it moves (there is one pointer).
    void endDrag();
    Container* dragTarget() const { return _drag.lock().get(); }

  private:
    Stage* asStage() override { return this; }
    const Stage* asStage() const override { return this; }
    void updateDrag();
    void updateOver(const std::shared_ptr<DisplayObject>& target);
    void sendMouse(DisplayObject& target, const char* type, bool bubbles, DisplayObject* related = nullptr);

    double _width, _height;
    int _frameRate;
    ScaleMode _scaleMode = ScaleMode::NoScale;
    Point _pointer;
    bool _pointerDown = false;
    std::weak_ptr<DisplayObject> _over;
    std::weak_ptr<DisplayObject> _pressed;
    std::weak_ptr<Container> _drag;
    bool _dragLockCenter = false;
    Point _dragOffset;
    std::optional<Rect> _dragLimits;
    std::shared_ptr<SurfaceCache> _renderCache;
};

} // namespace tav
