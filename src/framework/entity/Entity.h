#pragma once
// The base of every framework component: a timeline clip with a lifecycle (created one frame after it is
// on the stage, destroyed when it leaves it), awareness, listeners that end with destruction, named
// callbacks, child lookup, a frame timer and a record in the value store.
#include "framework/callback/CallBackManager.h"
#include "framework/callback/ICallBack.h"
#include "framework/entity/Container.h"
#include "framework/entity/DictionaryTree.h"
#include "platform/display/Clip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tav::fw {

class FrameTimer;
class GameData;

/// Which phases a listener hears: the event at its target and bubbling up, or capturing down to it.
enum class ListenPhase { TargetAndBubble, Capture };
/// Whether the dispatcher's hold on the listener keeps it alive.
enum class ListenReference { Strong, Weak };

/// A component placed in the editor (or made in code with `Entity::make<T>()`).
///
/// Construction runs in the clip's construction step (`construct()`, after frame 1's children exist), in
/// this order: defaults, the hook `setDefaults`, the container, the hook `initChildren`, the record in
/// Memory, awareness (the first creation check one frame later), the frame timer. Subclasses override
/// `construct()`, call `Entity::construct()` first and put their own construction code after it.
///
/// Lifecycle: an aware entity checks one frame later whether it is on the stage and is created then, or
/// when it is next added to the stage. It is destroyed when it leaves the stage: its listen-while-visible
/// listeners are removed (on whatever dispatcher), `destroy` runs and its Memory record is dropped. With
/// `aware_after_destroy` it is created again one frame later (or when it is next added to the stage).
///
/// NOTE: inside this class and its subclasses `Container` names the platform's display container (a base
/// class); the framework's child lookup is `fw::Container`.
class Entity : public Clip, public ICallBack {
    TAV_CLASS(Entity, tav::Clip, "framework.entity")

  public:
    static constexpr const char* CB_TYPE_DELAY_FRAMES = "CB_TYPE_DELAY_FRAMES";
    static constexpr const char* CB_TYPE_AFTER_CREATE = "CB_TYPE_AFTER_CREATE";
    static constexpr bool DEFAULT_AWARE_AFTER_CHILDREN_CREATED = true;
    static constexpr bool DEFAULT_AWARE_AFTER_DESTORY = false;
    static constexpr bool DEFAULT_RECURSIVE_AWARENESS = false;

    Entity();
    ~Entity() override;

    /// Makes an entity in code and runs its construction (the library does this for placed clips). These are
    /// the only two ways to build one: an entity made with std::make_shared alone stays inert.
    template <class T = Entity, class... A> static std::shared_ptr<T> make(A&&... args) {
        auto entity = std::make_shared<T>(std::forward<A>(args)...);
        entity->runConstruction();
        return entity;
    }

    /// Child lookup over this entity.
    fw::Container container;

    // ---- Callbacks ----
    /// CB_TYPE_DELAY_FRAMES: the info is a frame count; the function runs once after that many
    /// enter-frames while aware (0: at once). CB_TYPE_AFTER_CREATE: runs at once when created, otherwise
    /// after every creation until removed. Other types are stored (without the lock) when registered.
    void addCB(const Value& type, const Value& callback, const Value& info = nullptr,
               bool lock = false) override;
    void removeCB(const Value& type, const Value& callback = nullptr) override;

    // ---- Listeners that end with the next destruction ----
    /// Adds the listener to the dispatcher and records it; a null dispatcher is ignored.
    void listenWhileVisible(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                            ListenPhase phase = ListenPhase::TargetAndBubble, int priority = 0,
                            ListenReference reference = ListenReference::Strong);
    /// A fresh wrapper that calls the listener once and then stops listening with itself.
    void listenOnceWhileVisible(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                                ListenPhase phase = ListenPhase::TargetAndBubble, int priority = 0);
    /// As listenWhileVisible, but only when the dispatcher has no listener at all for the type.
    void listenWhileVisibleEx(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                              ListenPhase phase = ListenPhase::TargetAndBubble, int priority = 0);
    /// Calls the listener with the event and the number of earlier calls (0 .. n-1), then stops
    /// listening after the n-th call. Nothing for n <= 0.
    void listenNTimesWhileVisible(int n, DisplayObject* dispatcher, const std::string& type,
                                  std::function<void(Event&, int)> listener,
                                  ListenPhase phase = ListenPhase::TargetAndBubble, int priority = 0);
    /// Removes the listener from the dispatcher and forgets it.
    void stopListening(DisplayObject* dispatcher, const std::string& type, const ListenerKey& listener,
                       ListenPhase phase = ListenPhase::TargetAndBubble);
    void stopListening(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                       ListenPhase phase = ListenPhase::TargetAndBubble) {
        stopListening(dispatcher, type, listener.key(), phase);
    }
    /// Stops every recorded listener.
    void removeAllListeners();
    /// Stops every recorded listener of the dispatcher (of the type, when one is given).
    void removeListenersFrom(DisplayObject* dispatcher,
                             const std::optional<std::string>& type = std::nullopt);
    /// Whether the listener is recorded on that path.
    bool isListening(DisplayObject* dispatcher, const std::string& type, const ListenerKey& listener,
                     ListenPhase phase = ListenPhase::TargetAndBubble) const;
    /// How many listeners are recorded.
    std::size_t listeningCount() const { return _listeningTo->values().size(); }

    // ---- Display ----
    /// Stops the clip (with `stop`), makes it unaware (unless `keepAware`) and takes it out of its parent,
    /// which destroys it when it was on the stage.
    void remove(bool stop = true, bool keepAware = false);
    /// Copies x and y from the source.
    void setPos(const DisplayObject& source);
    void setPos(Point p);
    /// Sets the rotation to the angle brought into [0, 360) (which the platform reports in (-180, 180]).
    void setRot(double angle);
    /// Stops and then steps one frame back on each enter-frame, from the first frame to the last.
    void playReverse();
    void play() override;
    void stop() override;

    // ---- State ----
    bool created() const { return _created; }
    bool aware() const { return _aware; }
    /// With recursive_awareness, also sets it on the entities inside (direct entity children, level by
    /// level). Becoming aware schedules a creation check one frame later; becoming unaware drops pending
    /// frame-delayed calls and a wait for the stage.
    void setAware(bool value);
    void setToCreate(bool value) { setAware(value); }
    bool aware_after_destroy() const { return _aware_after_destroy; }
    void set_aware_after_destroy(bool v) { _aware_after_destroy = v; }
    bool aware_after_children_created() const { return _aware_after_children_created; }
    void set_aware_after_children_created(bool v) { _aware_after_children_created = v; }
    bool recursive_awareness() const { return _recursive_awareness; }
    void set_recursive_awareness(bool v) { _recursive_awareness = v; }

    const std::string& memId() const { return mem_id; }
    /// The entity's frame timer. An entity must be made by `Entity::make` or the clip library (which run
    /// its construction); asking an entity made otherwise ends the program with a line saying so.
    FrameTimer& frameTimer();

  protected:
    void construct() override;

    // Hooks, empty here.
    virtual void create() {}
    virtual void childrenCreated() {}
    virtual void siblingsCreated() {}
    virtual void destroy() {}
    virtual void initChildren() {}
    virtual void setDefaults() {}

    /// The game data of the nearest Unit at or above this entity, or null.
    std::shared_ptr<GameData> getUnitGameData() const;

    /// Runs the function at the next enter-frame, if the entity is still aware then.
    void delayCallOneFrame(const Function& function);

    CallBackManager cm;
    std::string mem_id;
    std::shared_ptr<FrameTimer> timer;

  private:
    void applyAwareness(bool value);
    void applyAwarenessTree(bool value);
    Value checkCreate(Args);
    void ensureCreated();
    void ensureDestroyed();
    void onFrameDelay(Event& e);
    void onAddedWhileWaited(Event& e);
    void onRemovedFromStage(Event& e);
    void onReverseFrame(Event& e);
    void cancelStageWait();
    /// listenOnceWhileVisible, answering the wrapper's key.
    ListenerKey listenOnce(DisplayObject* dispatcher, const std::string& type, const Listener& listener,
                           ListenPhase phase, int priority);
    /// The wrapper of listenNTimesWhileVisible (any dispatcher, n >= 1), answering its key.
    ListenerKey listenCounted(int n, DisplayObject* dispatcher, const std::string& type,
                              std::function<void(Event&, int)> listener, ListenPhase phase, int priority);

    Value dispatcherKey(DisplayObject* dispatcher) const;
    DisplayObject* dispatcherOf(const Value& key) const;
    /// The tree key recorded for this listener on (dispatcher, type), or no value.
    Value recordedListener(const Value& dispatcher, const std::string& type, const ListenerKey& key) const;
    void forgetListener(const Value& dispatcher, const std::string& type, const Value& listener,
                        ListenPhase phase);

    std::shared_ptr<DictionaryTree> _listeningTo;
    bool _created = false;
    bool _aware = false;
    bool _aware_after_destroy = DEFAULT_AWARE_AFTER_DESTORY;
    bool _aware_after_children_created = DEFAULT_AWARE_AFTER_CHILDREN_CREATED;
    bool _recursive_awareness = DEFAULT_RECURSIVE_AWARENESS;

    bool _constructed = false;
    /// Enter-frames seen while aware, never reset: frame-delayed calls are due at a count of these.
    std::uint64_t _aware_frames = 0;
    /// Bumped whenever awareness ends, so that calls already taken out for running are dropped too.
    std::uint64_t _awareness_epoch = 0;
    std::optional<ListenerKey> _stage_wait;
    /// Stands for this entity as a dispatcher key: the tree must not own the entity that owns it.
    Value _self_key;
};

} // namespace tav::fw
