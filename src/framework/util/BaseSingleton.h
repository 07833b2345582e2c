#pragma once
// The base of the framework's singletons, with the one construction lock they all share.
#include "framework/core/Object.h"

#include <memory>
#include <utility>

namespace tav::fw {

namespace detail {
/// Opens the shared construction lock for its lifetime (unLock on creation, lock on destruction, also
/// when the construction throws). It is the utility package's only way to the lock: BaseSingleton
/// befriends it and keeps lock() and unLock() private. A friend keeps the two switches out of every
/// subclass's reach, which a protected member would not, while the package can still use them.
class SingletonUnlock {
  public:
    SingletonUnlock();
    ~SingletonUnlock();
    SingletonUnlock(const SingletonUnlock&) = delete;
    SingletonUnlock& operator=(const SingletonUnlock&) = delete;
};
} // namespace detail

/// A subclass keeps its single instance in a static field, and its static `singleton` accessor makes the
/// missing instance through makeSingleton(), which opens the lock around the construction:
///
///     SoundManager& SoundManager::singleton() {
///         static std::shared_ptr<SoundManager> instance;
///         if (!instance) instance = makeSingleton<SoundManager>();
///         return *instance;
///     }
///
/// A constructor that finds isLocked() true was called from elsewhere, which a subclass may treat as
/// misuse (ErrorSingleton). The lock is one flag for all singleton classes.
class BaseSingleton : public Object {
    TAV_OBJECT_CLASS(BaseSingleton, tav::fw::Object, "framework.util")

  protected:
    BaseSingleton() = default;

    /// The shared lock flag: true except while a singleton accessor constructs its instance.
    bool isLocked() const { return _constructor_lock; }

    /// Constructs T with the lock open, then closes it again.
    template <class T, class... A> static std::shared_ptr<T> makeSingleton(A&&... args) {
        detail::SingletonUnlock open;
        return std::make_shared<T>(std::forward<A>(args)...);
    }

  private:
    friend class detail::SingletonUnlock;
    static void lock() { _constructor_lock = true; }
    static void unLock() { _constructor_lock = false; }
    static inline bool _constructor_lock = true;
};

} // namespace tav::fw
