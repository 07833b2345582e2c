#include "framework/util/BaseSingleton.h"

namespace tav::fw::detail {

SingletonUnlock::SingletonUnlock() {
    BaseSingleton::unLock();
}
SingletonUnlock::~SingletonUnlock() {
    BaseSingleton::lock();
}

} // namespace tav::fw::detail
