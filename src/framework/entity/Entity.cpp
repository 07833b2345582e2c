/*
 * Runs an entity's life from enter-frame and stage events, and keeps a record of the listeners it
 * must take back. Becoming aware starts a frame count and schedules a check one frame later, which
 * creates the entity or waits for the stage; leaving the stage destroys it and may schedule the
 * next check. Recorded listeners live in a tree by dispatcher, type, listener and phase, so
 * destruction can find and remove them on other objects too. The entity's own frame and removal
 * listeners are added directly and stay out of that tree, so clearing the record does not stop the
 * lifecycle.
 */
#include "framework/entity/Entity.h"

#include "framework/core/BuiltinClasses.h"
#include "framework/core/Int32.h"
#include "framework/global/Memory.h"
#include "framework/timing/FrameTimer.h"
#include "framework/units/Unit.h"
#include "framework/util/AutoMouseEventDisable.h"
#include "framework/util/BitmapSmooth.h"
#include "framework/util/Util.h"
#include "platform/display/Stage.h"
#include "platform/io/DebugLog.h"

#include <cstdlib>

namespace tav::fw {

namespace {

/// A recorded listener as a tree key: the tree compares keys by identity, so one record stands for all
/// listeners with the same ListenerKey on one (dispatcher, type).
class ListenerRecord : public Object {
    TAV_OBJECT_CLASS(ListenerRecord, tav::fw::Object, "framework.entity")

  public:
    explicit ListenerRecord(ListenerKey key_) : key(key_) {}
    ListenerKey key;
};

/// One listener as `_listeningTo` records it: the path (dispatcher key, event type, listener record, use
/// capture) stored with the value 1. Paths are made and read back here only.
struct ListeningPath {
    // Either the dispatcher itself or, for listeners on the entity itself, its _self_key.
    Value dispatcher;
    std::string type;
    Value listener; // a ListenerRecord
    ListenPhase phase = ListenPhase::TargetAndBubble;

    bool useCapture() const { return phase == ListenPhase::Capture; }
    ListenerKey key() const { return listener.objectAs<ListenerRecord>()->key; }
    // The order of these four keys is what of() and under() index by, so all three change
    // together.
    List path() const { return {dispatcher, type, listener, useCapture()}; }

    /// A whole path of the tree.
    static ListeningPath of(const List& path) {
        return {path[0], path[1].string(), path[2], phaseOf(path[3])};
    }
    /// A path below the dispatcher's branch, with the dispatcher put back in front.
    static ListeningPath under(const Value& dispatcher, const List& path) {
        // The indexes are one lower than in of(), because a walk that starts at the dispatcher's
        // branch leaves the dispatcher out of its paths.
        return {dispatcher, path[0].string(), path[1], phaseOf(path[2])};
    }
    static ListenPhase phaseOf(const Value& useCapture) {
        return useCapture.boolean() ? ListenPhase::Capture : ListenPhase::TargetAndBubble;
    }
};

bool captures(ListenPhase phase) {
    return phase == ListenPhase::Capture;
}

/// The key under which an entity records listeners on itself.
class SelfKey : public Object {
    TAV_OBJECT_CLASS(SelfKey, tav::fw::Object, "framework.entity")
};

bool isType(const Value& type, const char* name) {
    return type.isString() && type.string() == name;
}

void runEach(const Value& callbacks) {
    Util::applyFunc(callbacks, Value(classes::function()), Function::make([](Args a) {
                        Function f = a[0].function();
                        f();
                    }));
}

} // namespace

Entity::Entity()
    : container(*this), cm(CB_TYPE_DELAY_FRAMES, CB_TYPE_AFTER_CREATE),
      _listeningTo(std::make_shared<DictionaryTree>()), _self_key(std::make_shared<SelfKey>()) {}

FrameTimer& Entity::frameTimer() {
    if (!timer) {
        // An entity that never ran its construction is inert: made with std::make_shared, say.
        trace("Entity \"" + name() + "\" of class " + classInfo().qualifiedName +
              " was not constructed: make entities with Entity::make or through the clip library");
        std::abort();
    }
    return *timer;
}

Entity::~Entity() {
    // Listeners on other objects call back into this entity: take them out while it still exists.
    // Listeners on itself go with it.
    _listeningTo->forEach([this](const List& path, const Value&) {
        const ListeningPath recorded = ListeningPath::of(path);
        if (recorded.dispatcher.sameKey(_self_key)) return;
        // Goes straight to the dispatcher instead of through stopListening: the whole record is
        // flushed right after, so there is no need to prune it path by path.
        if (DisplayObject* d = dispatcherOf(recorded.dispatcher))
            d->removeEventListener(recorded.type, recorded.key(), recorded.useCapture());
    });
    _listeningTo->flush();
    // The timer is shared and may outlive this entity, so it is detached before the entity is
    // gone.
    if (timer) timer->detach();
}

// The timer comes last, so the hooks setDefaults and initChildren must not call frameTimer(): it
// would still find none and end the program.
void Entity::construct() {
    if (_constructed) return;
    _constructed = true;
    // The listener tree, the callback registry and the flags' defaults exist from the start.
    setDefaults();
    // The container exists from the start too, so that no lookup ever meets a missing one.
    initChildren();
    mem_id = Memory::registerId();
    // Comes after both hooks, so a recursive_awareness set in setDefaults counts here and reaches
    // the entities that initChildren added.
    setAware(true);
    timer = std::make_shared<FrameTimer>(*this);
}

// ---- Callbacks ----

void Entity::addCB(const Value& type, const Value& callback, const Value& info, bool lock) {
    if (isType(type, CB_TYPE_DELAY_FRAMES)) {
        const std::uint32_t frames =
            toUint32(info.toNumber()); // a frame count as an unsigned 32-bit number takes it
        // A delay is stored as the frame count at which it falls due: with _aware_frames at 10 and
        // a delay of 3 it is due at 13, the third enter-frame from now.
        if (frames == 0)
            runEach(callback);
        else
            cm.addCB(type, callback, static_cast<double>(_aware_frames + frames));
    } else if (isType(type, CB_TYPE_AFTER_CREATE)) {
        // A callback that runs at once is not registered, so it does not run again at a later
        // creation.
        if (_created)
            runEach(callback);
        else
            cm.addCB(type, callback, info, lock);
    } else {
        cm.addCB(type, callback, info);
    }
}

void Entity::removeCB(const Value& type, const Value& callback) {
    // Worked out before the removal, which may change whether the type is registered.
    const bool wholeType = callback.isFalseLike() && cm.isRegistered(type);
    cm.removeCB(type, callback);
    // The lifecycle schedules through the two built-in types: they stay registered, only their calls go.
    cm.addTypes(CB_TYPE_DELAY_FRAMES);
    cm.addTypes(CB_TYPE_AFTER_CREATE);
    // The frame timer's initialisation was among the after-create calls that went.
    if (wholeType && isType(type, CB_TYPE_AFTER_CREATE) && timer) timer->registerInitialization();
}

std::shared_ptr<GameData> Entity::getUnitGameData() const {
    auto* unit = static_cast<Unit*>(Util::getParentByType(*this, Unit::staticClass()));
    return unit ? unit->game_data() : nullptr;
}

void Entity::delayCallOneFrame(const Function& function) {
    addCB(CB_TYPE_DELAY_FRAMES, function, 1);
}

// ---- Awareness and the lifecycle ----

void Entity::setAware(bool value) {
    if (_recursive_awareness)
        applyAwarenessTree(value);
    else
        applyAwareness(value);
}

void Entity::applyAwarenessTree(bool value) {
    applyAwareness(value);
    // Calls the tree version directly, so the value passes through children whose own
    // recursive_awareness is off.
    for (const auto& child : container.getChildrenByType(Entity::staticClass()))
        static_cast<Entity*>(child.get())->applyAwarenessTree(value);
}

void Entity::applyAwareness(bool value) {
    // Nothing is scheduled when the value stays the same; ensureDestroyed relies on this and
    // schedules its own check.
    if (value == _aware) return;
    _aware = value;
    if (value) {
        // Added directly, not through listenWhileVisible: removeAllListeners would otherwise stop
        // the frame count at each destruction, and an entity that stays aware could not be created
        // again.
        addEventListener(Event::ENTER_FRAME, Listener::of(this, &Entity::onFrameDelay));
        delayCallOneFrame(Function::of(this, &Entity::checkCreate, "checkCreate"));
    } else {
        removeEventListener(Event::ENTER_FRAME, Listener::of(this, &Entity::onFrameDelay));
        ++_awareness_epoch;
        cm.removeCB(CB_TYPE_DELAY_FRAMES);
        cm.addTypes(CB_TYPE_DELAY_FRAMES);
        cancelStageWait();
    }
}

void Entity::onFrameDelay(Event&) {
    ++_aware_frames;
    // The type as a Value made once: this runs on every frame of every aware entity.
    static const Value delayFrames(CB_TYPE_DELAY_FRAMES);
    auto pending = cm.list(delayFrames);
    if (!pending || pending->empty()) return;
    const double now = static_cast<double>(_aware_frames);
    // Due calls are taken out before any of them runs. One that schedules another call with a
    // delay of 1 at count 7 makes it due at 8, so it waits for the next frame instead of joining
    // this round.
    std::vector<Function> due = pending->takeWhere([now](const Value& at) { return at.number() <= now; });
    const std::uint64_t epoch = _awareness_epoch;
    for (const Function& f : due) {
        // The epoch is compared instead of _aware, because a call may end awareness and start it
        // again; _aware would then be true although the remaining calls belong to the earlier
        // period.
        if (_awareness_epoch != epoch) break; // awareness ended meanwhile: the rest are dropped
        f();
    }
}

Value Entity::checkCreate(Args) {
    if (stage()) {
        // A check that comes while a stage wait is already pending adds no second one.
        ensureCreated();
    } else if (!_stage_wait) {
        // Remember the one-shot wrapper's key, to cancel the wait when awareness ends.
        _stage_wait = listenOnce(this, Event::ADDED_TO_STAGE, Listener::of(this, &Entity::onAddedWhileWaited),
                                 ListenPhase::TargetAndBubble, 0);
    }
    return Value();
}

void Entity::onAddedWhileWaited(Event&) {
    // Cleared first, because the wait is over: awareness ending during creation then has no wait
    // to cancel. The one-shot wrapper still takes itself off once this returns.
    _stage_wait.reset();
    ensureCreated();
}

void Entity::cancelStageWait() {
    if (!_stage_wait) return;
    ListenerKey key = *_stage_wait;
    _stage_wait.reset();
    stopListening(this, Event::ADDED_TO_STAGE, key);
}

void Entity::ensureCreated() {
    if (_created) return;
    // Set before the hook runs, so a nested call returns at once and an after-create callback
    // added inside create() runs immediately.
    _created = true;
    create();
    cm.call(CB_TYPE_AFTER_CREATE);
    BitmapSmooth(*this).activate();
    AutoMouseEventDisable(*this).activate();
    childrenCreated();
    // Each direct child entity is told by its parent. The child count is read again on every pass,
    // so children appended by a hook are reached as well.
    for (int i = 0; i < numChildren(); ++i)
        if (auto child = std::dynamic_pointer_cast<Entity>(childPtrAt(i))) child->siblingsCreated();
    // Can end awareness but never start it: an entity made unaware during create() stays so.
    setAware(_aware && _aware_after_children_created);
    addEventListener(Event::REMOVED_FROM_STAGE, Listener::of(this, &Entity::onRemovedFromStage));
}

void Entity::onRemovedFromStage(Event& e) {
    // The event must be aimed at this entity itself; one that concerns an object inside it does
    // not destroy it.
    if (e.target() != this || !_created) return;
    ensureDestroyed();
}

void Entity::ensureDestroyed() {
    // Cleared before the destroy hook, so an after-create callback added there is registered for
    // the next creation instead of running at once. The recorded listeners are gone by then too.
    _created = false;
    removeAllListeners();
    destroy();
    setAware(_aware && _aware_after_destroy);
    Memory::clear(mem_id);
    // Still aware means setAware changed nothing on this entity and scheduled nothing, so the next
    // creation check is asked for here.
    if (_aware) delayCallOneFrame(Function::of(this, &Entity::checkCreate, "checkCreate"));
}

// ---- Listeners that end with destruction ----

Value Entity::dispatcherKey(DisplayObject* dispatcher) const {
    // Undefined for a dispatcher that no shared pointer owns; callers take that as a listener that
    // cannot be recorded.
    if (dispatcher == this) return _self_key;
    auto shared = dispatcher->weak_from_this().lock();
    return shared ? Value(std::move(shared)) : Value();
}

DisplayObject* Entity::dispatcherOf(const Value& key) const {
    if (key.sameKey(_self_key)) return const_cast<Entity*>(this);
    return key.display().get();
}

Value Entity::recordedListener(const Value& dispatcher, const std::string& type,
                               const ListenerKey& key) const {
    // Records are compared by identity in the tree, so a newly made one would never match. The
    // scan looks for an equal ListenerKey instead and answers the record already stored, whatever
    // its phase.
    auto branch = DictionaryTree::branchOf(_listeningTo->retrieve({dispatcher, type}));
    if (!branch) return Value();
    for (const auto& [listener, byCapture] : branch->storage)
        if (auto record = listener.objectAs<ListenerRecord>(); record && record->key == key) return listener;
    return Value();
}

void Entity::listenWhileVisible(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                                ListenPhase phase, int priority, ListenReference reference) {
    if (!dispatcher || !listener) return;
    Value d = dispatcherKey(dispatcher);
    // Tested before the listener is added, so the dispatcher never ends up with a listener that
    // destruction could not find.
    if (d.isUndefined()) {
        reportFailure(Severity::Warning, "listenWhileVisible",
                      inQuotes(dispatcher->name()) + " is not shared, so its listener cannot be recorded");
        return;
    }
    dispatcher->addEventListener(type, listener, captures(phase), priority,
                                 reference == ListenReference::Weak);
    // Reusing the record makes a repeated call overwrite the same path, so the listener counts
    // once. The same listener in the other phase becomes a second leaf under that record.
    Value l = recordedListener(d, type, listener.key());
    if (l.isUndefined()) l = Value(std::make_shared<ListenerRecord>(listener.key()));
    _listeningTo->store(ListeningPath{d, type, l, phase}.path(), 1);
}

void Entity::listenOnceWhileVisible(DisplayObject* dispatcher, const std::string& type,
                                    const Listener& listener, ListenPhase phase, int priority) {
    listenOnce(dispatcher, type, listener, phase, priority);
}

ListenerKey Entity::listenOnce(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                               ListenPhase phase, int priority) {
    return listenCounted(
        1, dispatcher, type, [listener](Event& e, int) { listener(e); }, phase, priority);
}

void Entity::listenWhileVisibleEx(DisplayObject* dispatcher, const std::string& type,
                                  const Listener& listener, ListenPhase phase, int priority) {
    if (!dispatcher || dispatcher->hasEventListener(type)) return;
    listenWhileVisible(dispatcher, type, listener, phase, priority);
}

void Entity::listenNTimesWhileVisible(int n, DisplayObject* dispatcher, const std::string& type,
                                      std::function<void(Event&, int)> listener, ListenPhase phase,
                                      int priority) {
    if (n <= 0 || !dispatcher) return;
    listenCounted(n, dispatcher, type, std::move(listener), phase, priority);
}

ListenerKey Entity::listenCounted(int n, DisplayObject* dispatcher, const std::string& type,
                                  std::function<void(Event&, int)> listener, ListenPhase phase,
                                  int priority) {
    // A fresh key per call keeps two registrations of the same function apart, each with its own
    // count.
    const ListenerKey key = ListenerKey::unique();
    // Shared, so that copies of the wrapper advance one count.
    auto calls = std::make_shared<int>(0);
    // Held weakly, because a strong pointer inside the entity's own listener would keep the entity
    // alive for as long as it listens.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    Listener wrapper(
        key, [this, self, dispatcher, type, listener = std::move(listener), key, phase, calls, n](Event& e) {
            auto keep = self.lock(); // the listener may drop the last other reference to this entity
            // The count advances before the listener runs, so an event dispatched from inside it
            // gets the next index. With n = 3 the indexes are 0, 1 and 2, and the wrapper stops
            // after the third call, when the count is 3.
            int index = (*calls)++;
            listener(e, index);
            if (*calls >= n) stopListening(dispatcher, type, key, phase);
        });
    listenWhileVisible(dispatcher, type, wrapper, phase, priority);
    return key;
}

void Entity::forgetListener(const Value& d, const std::string& type, const Value& l, ListenPhase phase) {
    _listeningTo->remove(ListeningPath{d, type, l, phase}.path());
    // Drop the branches this left empty, so that one-shot listeners leave nothing behind.
    auto prune = [this](List path) {
        auto branch = DictionaryTree::branchOf(_listeningTo->retrieve(path));
        if (branch && branch->isEmpty()) _listeningTo->remove(std::move(path));
    };
    // Deepest first, since a level can only become empty once the one below it is gone. For a
    // dispatcher's only listener all three go; if it has another type recorded, {d} stays.
    prune({d, type, l});
    prune({d, type});
    prune({d});
}

void Entity::stopListening(DisplayObject* dispatcher, const std::string& type, const ListenerKey& listener,
                           ListenPhase phase) {
    if (!dispatcher) return;
    // Done whether or not the listener is recorded, so one added directly to the dispatcher is
    // removed as well.
    dispatcher->removeEventListener(type, listener, captures(phase));
    Value d = dispatcherKey(dispatcher);
    if (d.isUndefined()) return;
    Value l = recordedListener(d, type, listener);
    if (!l.isUndefined()) forgetListener(d, type, l, phase);
    // The keys are compared because a new stage wait may have begun meanwhile, and stopping the
    // old wrapper must not forget it.
    if (_stage_wait && *_stage_wait == listener) _stage_wait.reset();
}

bool Entity::isListening(DisplayObject* dispatcher, const std::string& type, const ListenerKey& listener,
                         ListenPhase phase) const {
    if (!dispatcher) return false;
    Value d = dispatcherKey(dispatcher);
    if (d.isUndefined()) return false;
    Value l = recordedListener(d, type, listener);
    // The record alone is not enough, as it may be there for the other phase only.
    return !l.isUndefined() && !_listeningTo->retrieve(ListeningPath{d, type, l, phase}.path()).isUndefined();
}

void Entity::removeAllListeners() {
    // Listed first, because stopListening changes the tree. The copied dispatcher values also keep
    // each dispatcher alive after its key has been pruned.
    std::vector<ListeningPath> recorded;
    _listeningTo->forEach(
        [&recorded](const List& path, const Value&) { recorded.push_back(ListeningPath::of(path)); });
    for (const ListeningPath& r : recorded)
        stopListening(dispatcherOf(r.dispatcher), r.type, r.key(), r.phase);
}

void Entity::removeListenersFrom(DisplayObject* dispatcher, const std::optional<std::string>& type) {
    if (!dispatcher) return;
    Value d = dispatcherKey(dispatcher);
    auto branch = DictionaryTree::branchOf(_listeningTo->retrieve({d}));
    if (!branch) return;
    std::vector<ListeningPath> recorded;
    branch->forEach([&](const List& path, const Value&) {
        ListeningPath r = ListeningPath::under(d, path);
        if (!type || r.type == *type) recorded.push_back(std::move(r));
    });
    for (const ListeningPath& r : recorded)
        stopListening(dispatcher, r.type, r.key(), r.phase);
}

// ---- Display ----

void Entity::remove(bool stopClip, bool keepAware) {
    if (stopClip) stop();
    // Before leaving the parent, so that destruction finds the entity unaware and schedules no new
    // creation, even with aware_after_destroy set.
    if (!keepAware) setAware(false);
    Util::remove(this);
}

void Entity::setPos(const DisplayObject& source) {
    Util::setPos(*this, source);
}
void Entity::setPos(Point p) {
    Util::setPos(*this, p);
}

void Entity::setRot(double angle) {
    Util::setRot(*this, angle);
}

void Entity::playReverse() {
    stop();
    // Recorded like any other listener, so reverse play ends when the entity is destroyed. The
    // stop() before it also removes the listener of an earlier reverse play.
    listenWhileVisible(this, Event::ENTER_FRAME, Listener::of(this, &Entity::onReverseFrame));
}

void Entity::onReverseFrame(Event&) {
    // Wraps around: a clip of 5 frames standing at 3 goes to 2, 1, 5, 4 and so on.
    if (currentFrame() <= 1)
        gotoAndStop(totalFrames());
    else
        gotoAndStop(currentFrame() - 1);
}

void Entity::play() {
    // A listener built from the same object and method has the same key, so it finds the one
    // playReverse added. Left in place, it would keep stepping the clip back during forward play.
    stopListening(this, Event::ENTER_FRAME, Listener::of(this, &Entity::onReverseFrame));
    Clip::play();
}

void Entity::stop() {
    stopListening(this, Event::ENTER_FRAME, Listener::of(this, &Entity::onReverseFrame));
    Clip::stop();
}

} // namespace tav::fw
