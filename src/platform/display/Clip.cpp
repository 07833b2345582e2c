#include "platform/display/Clip.h"

#include "platform/core/HandlerFault.h"
#include "platform/display/ScriptBatch.h"
#include "platform/display/Stage.h"
#include "platform/io/DebugLog.h"
#include "platform/timeline/ClipLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace tav {

namespace {
// A clip this many levels below the top of its tree builds no clip children. Art may place a clip inside
// itself on a later frame (the library allows it, since only frame 1 is built in one go); each time the
// innermost copy reaches that frame the tree grows a level, and without a bound it would grow until the
// recursive walks over the tree ran out of stack.
constexpr int MAX_CLIP_NESTING = 200;

int levelsFromTop(const DisplayObject& object) {
    int levels = 0;
    for (const DisplayObject* o = object.parent(); o; o = o->parent())
        ++levels;
    return levels;
}
} // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

int Clip::totalFrames() const {
    return _symbol ? std::max(1, _symbol->totalFrames) : 1;
}

const std::vector<FrameLabel>& Clip::labels() const {
    static const std::vector<FrameLabel> none;
    return _symbol ? _symbol->labels : none;
}

int Clip::frameOfLabel(std::string_view label) const {
    return _symbol ? _symbol->frameOfLabel(label) : 0;
}

std::string Clip::currentLabel() const {
    std::string found;
    for (const auto& l : labels())
        if (l.frame <= _currentFrame) found = l.name;
    return found;
}

std::string Clip::currentFrameLabel() const {
    for (const auto& l : labels())
        if (l.frame == _currentFrame) return l.name;
    return {};
}

void Clip::play() {
    _playing = true;
}
void Clip::stop() {
    _playing = false;
}

void Clip::gotoAndStop(int frame) {
    goTo(frame, Playback::Stop);
}
void Clip::gotoAndPlay(int frame) {
    goTo(frame, Playback::Play);
}

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        reportFailure(Severity::Warning, "gotoAndStop",
                      "no frame labelled " + inQuotes(label) + " in " + inQuotes(name()));
        return;
    }
    goTo(f, Playback::Stop);
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOfLabel(label);
    if (f == 0) {
        reportFailure(Severity::Warning, "gotoAndPlay",
                      "no frame labelled " + inQuotes(label) + " in " + inQuotes(name()));
        return;
    }
    goTo(f, Playback::Play);
}

void Clip::nextFrame() {
    goTo(std::min(_currentFrame + 1, totalFrames()), Playback::Stop);
}
void Clip::prevFrame() {
    goTo(std::max(_currentFrame - 1, 1), Playback::Stop);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames()) {
        reportFailure(Severity::Warning, "addFrameScript",
                      "frame " + std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames()) +
                          " of " + inQuotes(name()));
        return;
    }
    if (_scripts.size() < static_cast<std::size_t>(totalFrames()))
        _scripts.resize(static_cast<std::size_t>(totalFrames()));
    _scripts[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

bool Clip::hasFrameScript(int frame) const {
    return frame >= 1 && static_cast<std::size_t>(frame) <= _scripts.size() &&
           static_cast<bool>(_scripts[static_cast<std::size_t>(frame - 1)]);
}

void Clip::goTo(int frame, Playback playback) {
    _playing = playback == Playback::Play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _currentFrame) return;
    enterFrameNumber(frame);
}

void Clip::advance() {
    if (!_playing || totalFrames() <= 1) return;
    int next = _currentFrame >= totalFrames() ? 1 : _currentFrame + 1;
    enterFrameNumber(next);
}

void Clip::enterFrameNumber(int frame) {
    auto keepAlive = shared_from_this();
    int from = _currentFrame;
    _currentFrame = frame;
    _scriptPending = true;
    std::uint64_t serial = ++_entrySerial;
    {
        ScriptBatch batch;
        rebuildChildren(from, frame, batch);
        batch.flush();
    }
    // A new child's script may already have moved this clip on; then that entry ran its own script.
    if (serial == _entrySerial) runScriptIfPending();
}

void Clip::runPendingScript(Badge<ScriptBatch>) {
    runScriptIfPending();
}

void Clip::runScriptIfPending() {
    if (!_scriptPending) return;
    _scriptPending = false;
    if (_symbol && _symbol->stopsOn(_currentFrame)) stop();
    if (!hasFrameScript(_currentFrame)) return;
    auto keepAlive = shared_from_this();
    auto script = _scripts[static_cast<std::size_t>(_currentFrame - 1)]; // the script may replace itself
    // A script that throws is reported and the timeline goes on (the runtime's handler boundary).
    const int frame = _currentFrame;
    runContained(script, [&] { return "the frame " + std::to_string(frame) + " script of " + faultName(); });
}

void Clip::bindSymbol(const Symbol& symbol, std::shared_ptr<const ClipLibrary> library, ScriptBatch& batch,
                      Badge<ClipLibrary>) {
    _symbol = &symbol;
    _library = std::move(library);
    _currentFrame = 1;
    _playing = totalFrames() > 1;
    _scriptPending = true;
    rebuildChildren(0, 1, batch);
}

std::optional<std::string> Clip::validatePlacements() const {
    if (!_symbol) {
        if (_placements.empty()) return std::nullopt;
        return "\"" + name() + "\" records placements but has no art";
    }
    return _placements.validate(*this, _symbol->elementsOf(_currentFrame));
}

void Clip::checkPlacements() const {
#ifndef NDEBUG
    if (auto problem = validatePlacements()) {
        std::fprintf(stderr, "Clip: broken placement record: %s\n", problem->c_str());
        std::abort();
    }
#endif
}

void Clip::childWillBeRemoved(DisplayObject* child) {
    // Taken out by code (the timeline forgets its own removals before making them): the placement stays
    // known, so the timeline does not build it again until the placement ends.
    _placements.forget(child);
    if (_rebuilding == 0) checkPlacements();
}

int Clip::insertionIndexFor(int depth) const {
    // In front of every timeline child that lies deeper, behind the first that lies higher; children added
    // by code stay where they are relative to the timeline's.
    int index = 0;
    for (int i = 0; i < numChildren(); ++i) {
        const PlacementList::Entry* p = _placements.findObject(getChildAt(i));
        if (!p) continue;
        if (p->depth > depth) return i;
        index = i + 1;
    }
    return index;
}

namespace {
void applyTransform(DisplayObject& o, const ElementTransform& t) {
    o.setPosition(t.x, t.y);
    o.setScaleX(t.scaleX);
    o.setScaleY(t.scaleY);
    o.setRotation(t.rotation);
    o.setAlpha(t.alpha);
}
} // namespace

void Clip::rebuildChildren(int from, int to, ScriptBatch& batch) {
    if (!_symbol) return;
    // The record is checked when the outermost rebuild ends, also when a script's exception ends it.
    struct Rebuilding {
        const Clip& clip;
        int& depth;
        explicit Rebuilding(const Clip& c, int& d) : clip(c), depth(d) { ++depth; }
        ~Rebuilding() {
            if (--depth == 0) clip.checkPlacements();
        }
    } rebuilding(*this, _rebuilding);
    const auto& target = _symbol->elementsOf(to);
    // A listener of a removal or an addition may move this clip on to another frame: that go-to rebuilds
    // the children for the frame the clip then stands on, and this rebuild, for a frame left, stops.
    const std::uint64_t serial = _entrySerial;
    auto movedOn = [this, serial] { return _entrySerial != serial; };

    // Children whose placement ends here go first, looked for afresh after each removal, whose listeners
    // may change the record.
    std::shared_ptr<DisplayObject> ended;
    while (_placements.takeEnded(target, ended)) {
        if (ended && ended->parent() == this) removeChild(ended.get());
        ended.reset();
        if (movedOn()) return;
    }

    // Counted only when a clip is to be built: most frame changes build none.
    std::optional<bool> tooDeep;
    for (const FrameElement& element : target) {
        if (movedOn()) return;
        if (PlacementList::Entry* p = _placements.find(element.placementId)) {
            auto object = p->object.lock();
            if (object && object->parent() == this) {
                const FrameElement* before = from > 0 ? _symbol->element(from, element.placementId) : nullptr;
                if (!before || !(before->transform == element.transform))
                    applyTransform(*object, element.transform);
                if (before && before->visible != element.visible) object->setVisible(element.visible);
            }
            continue;
        }
        if (!_library) continue;
        if (element.kind == ElementKind::Clip) {
            if (!tooDeep) tooDeep = levelsFromTop(*this) >= MAX_CLIP_NESTING;
            if (*tooDeep) {
                if (std::exchange(_nestingReported, true)) continue;
                reportFailure(Severity::Warning, "library",
                              inQuotes(name()) + " (symbol " + inQuotes(_symbol->name) + ") lies " +
                                  std::to_string(MAX_CLIP_NESTING) + " levels deep; its clip " +
                                  inQuotes(element.name) + " is not built");
                continue;
            }
        }
        auto object = _library->instantiate(element, batch);
        if (!object) continue;
        object->setName(element.name);
        applyTransform(*object, element.transform);
        object->setVisible(element.visible);
        int index = insertionIndexFor(element.depth);
        _placements.add({element.placementId, element.depth, object});
        addChildAt(object, index);
        if (object->asClip()) batch.add(std::static_pointer_cast<Clip>(object));
    }
}

namespace {
void collectPlaying(DisplayObject& o, std::vector<std::shared_ptr<Clip>>& out) {
    if (Clip* clip = o.asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1)
        out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
    if (Container* c = o.asContainer())
        for (const auto& child : c->children())
            collectPlaying(*child, out);
}
} // namespace

void advanceTimelines(DisplayObject& stageRoot) {
    std::vector<std::shared_ptr<Clip>> playing;
    collectPlaying(stageRoot, playing);
    const DisplayObject* top = stageRoot.topAncestor();
    for (const auto& clip : playing) {
        if (clip->topAncestor() != top) continue; // left the tree during this pass
        clip->advance();
    }
}

} // namespace tav
