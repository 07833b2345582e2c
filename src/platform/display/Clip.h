#pragma once
// A timeline clip: frames 1..N with labels and per-frame scripts, whose children are built by the frame
// the clip stands on.
#include "platform/core/Badge.h"
#include "platform/display/Container.h"
#include "platform/display/PlacementList.h"

#include <functional>

namespace tav {

class ClipLibrary;
class ScriptBatch;
class Symbol;
struct FrameLabel;
struct FrameElement;
struct ElementTransform;

/// A container with a timeline.
///
/// Rules of the timeline:
/// - Going to a frame removes the children the new frame does not place, builds the ones it places that do
///   not exist yet (each new clip child is built on its frame 1 and runs its frame-1 script), and then runs
///   the new frame's own script, at once, before the call returns.
/// - Going to the frame the clip already stands on changes nothing and runs nothing.
/// - A child placed by the same placement on both frames stays the same object; its own timeline is not
///   touched, and the art's transform is written to it only where the two frames place it differently.
/// - A go-to called from a frame script takes effect at once: the target frame is built and its script runs
///   inside the call, and the rest of the calling script then runs with the clip on the new frame.
/// - A playing clip advances one frame per tick of the frame loop and wraps from its last frame to frame 1.
class Clip : public Container {
    TAV_CLASS(Clip, Container, "platform.display")

  public:
    /// An empty clip of one frame.
    Clip();
    ~Clip() override;
    Clip* asClip() override { return this; }

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    /// The label of the current frame or, if it has none, of the nearest labelled frame before it; "" if
    /// none.
    std::string currentLabel() const;
    /// The label of exactly the current frame, or "".
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const;
    /// The frame with the label, or 0.
    int frameOfLabel(std::string_view label) const;

    bool isPlaying() const { return _playing; }
    /// Subclasses may extend these (for example to end a reverse play of their own).
    virtual void play();
    virtual void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// An unknown label writes one log line and changes nothing.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    /// One frame on or back, then stop; no wrap at either end.
    void nextFrame();
    void prevFrame();

    /// Registers the script that runs whenever the clip enters `frame` (one per frame; an empty function
    /// removes it). Scripts are registered by the clip's class, usually in construct().
    void addFrameScript(int frame, std::function<void()> script);
    bool hasFrameScript(int frame) const;

    const Symbol* symbol() const { return _symbol; }
    const std::shared_ptr<const ClipLibrary>& library() const { return _library; }

    /// Advances a playing clip by one frame (the frame loop calls this once a tick).
    void advance();

    /// Attaches the art and builds frame 1's children (their scripts are queued).
    void bindSymbol(const Symbol& symbol, std::shared_ptr<const ClipLibrary> library, ScriptBatch& batch,
                    Badge<ClipLibrary>);
    /// Runs the class's construction code once frame 1 is built: the library calls it, and so does code
    /// that makes a clip of a registered class without the library.
    void runConstruction() { construct(); }
    /// Runs the script of the current frame if entering it has not run it yet.
    void runPendingScript(Badge<ScriptBatch>);

    /// The first broken rule of the timeline's record of its children (see PlacementList), or none. Debug
    /// builds check it after every change of the record and stop at the first broken rule.
    std::optional<std::string> validatePlacements() const;

  protected:
    /// The class's construction code: frame 1's children exist; the clip is not in the tree yet.
    virtual void construct() {}
    void childWillBeRemoved(DisplayObject* child) override;

  private:
    /// Whether the clip plays on from the frame a go-to reaches.
    enum class Playback { Stop, Play };
    void goTo(int frame, Playback playback);
    void enterFrameNumber(int frame);
    void runScriptIfPending();
    void rebuildChildren(int from, int to, ScriptBatch& batch);
    int insertionIndexFor(int depth) const;
    void checkPlacements() const;

    const Symbol* _symbol = nullptr;
    std::shared_ptr<const ClipLibrary> _library;
    int _currentFrame = 1;
    bool _playing = false;
    bool _scriptPending = false;
    bool _nestingReported = false; ///< the log line about a clip child too deep to build is written
    std::uint64_t _entrySerial = 0;
    std::vector<std::function<void()>> _scripts;
    PlacementList _placements;
    int _rebuilding = 0; // rebuilds under way: the record is whole again only when the outermost ends
};

/// Advances every playing clip on the stage by one frame: the clips playing when the pass starts, in tree
/// order (parents before children), each only if it is still on the stage and playing when its turn comes.
void advanceTimelines(DisplayObject& stageRoot);

} // namespace tav
