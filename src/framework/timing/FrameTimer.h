#pragma once
// Delayed and periodic calls counted in frames of one entity, in time units of a tenth of a second.
#include "framework/core/Object.h"
#include "framework/core/Value.h"

#include <cstdint>
#include <vector>

namespace tav {
class Event;
}

namespace tav::fw {

class Entity;

/// Counts the owner's enter-frame events and turns them into units of TIME_UNIT seconds. Its enter-frame
/// listener goes through the owner's listen-while-visible family, so it stops when the owner is
/// destroyed; time that passes while it is not listening does not count. It listens only while it holds
/// records and is not frozen.
class FrameTimer : public Object {
    TAV_OBJECT_CLASS(FrameTimer, tav::fw::Object, "framework.timing")

  public:
    static constexpr double TIME_UNIT = 0.1;
    static constexpr const char* TYPE_DELAY = "TYPE_DELAY";
    static constexpr const char* TYPE_PERIODIC = "TYPE_PERIODIC";

    /// Initialises at once when the owner is on the stage; otherwise at every creation of the owner
    /// (an after-create callback), each time with an empty record list and not listening.
    ///
    /// NOTE: the owner's `create()` hook runs before the after-create callbacks, so records it makes on
    /// such a timer are dropped by the initialisation that follows: `create()` must not use the timer.
    /// Use it from an after-create callback, `childrenCreated()` or later.
    explicit FrameTimer(Entity& owner);
    ~FrameTimer() override;
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    /// Calls `function` (with no arguments) once, `delay` seconds from now.
    void delayedCall(const Function& function, double delay);
    /// Calls `function` every `period` seconds. With nextTime false it may also fire in the unit in which
    /// it was registered; a duration (seconds, 0 = unlimited) ends it.
    void periodicCall(const Function& function, double period, bool nextTime = true, double duration = 0);
    /// Drops every record, sets both counters to 0 and stops listening.
    void clear();
    /// Stops listening; records and counters stay.
    void freeze();
    /// Listens again.
    void unFreeze();

    /// Seconds to whole units: floor(seconds / 0.1), kept as an unsigned 32-bit count.
    static std::uint32_t toUnits(double seconds);

    bool initialized() const { return _initialized; }
    /// Listening to the owner's enter-frame.
    bool active() const;
    std::uint32_t frameRate() const { return _frame_rate; }
    std::uint32_t frameUnit() const { return _frame_unit; }
    std::uint32_t frameCount() const { return _frame_count; }
    std::uint32_t frameUnitCount() const { return _frame_unit_count; }
    std::size_t recordCount() const { return _registered.size(); }

    /// Called by the owner as it goes away: the timer then touches it no more.
    void detach();
    /// Registers the initialisation as an after-create callback of the owner again, when the timer
    /// initialises at creations (the owner calls it after all its after-create callbacks were removed).
    void registerInitialization();

  private:
    struct Record {
        Function function;
        const char* type = TYPE_DELAY;
        std::uint32_t added = 0;
        std::uint32_t delay = 0;    // delay records
        std::uint32_t period = 0;   // periodic records
        bool nextTime = true;       // periodic records
        std::uint32_t duration = 0; // periodic records; 0: unlimited
        std::uint64_t id = 0;       // to find the record again after its function ran
    };

    void initialize();
    Value initCallback(Args);
    void step(Event& e);
    void activate();
    void deactivate();
    bool warnUninitialized(const char* operation) const;
    void append(Record record);

    Entity* _ed;
    std::uint32_t _frame_rate = 0;
    std::uint32_t _frame_unit = 0;
    std::uint32_t _frame_count = 0;
    std::uint32_t _frame_unit_count = 0;
    std::vector<Record> _registered;
    bool _initialized = false;
    bool _initializes_at_creation = false;
    std::uint64_t _next_id = 1;
    std::uint64_t _clears = 0; // a clear during a walk ends the walk
};

} // namespace tav::fw
