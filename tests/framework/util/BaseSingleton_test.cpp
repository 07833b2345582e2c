// The shared construction lock of the singletons.
#include "framework/util/BaseSingleton.h"

#include "framework/error/Errors.h"
#include "framework/error/FatalErrorCapture.h"
#include "framework/error/GameError.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

/// Reads the flag without acting on it, as the link gateway does.
class Gateway : public BaseSingleton {
    TAV_OBJECT_CLASS(Gateway, tav::fw::BaseSingleton, "tests")

  public:
    // The flag is sampled during construction, because the accessor has closed the lock again by
    // the time a test can look.
    Gateway() : lockedWhenMade(isLocked()) {}
    static Gateway& singleton() {
        static std::shared_ptr<Gateway> instance;
        if (!instance) instance = makeSingleton<Gateway>();
        return *instance;
    }
    bool lockedWhenMade;
    bool lockedNow() const { return isLocked(); }
};

/// Treats construction from elsewhere as misuse, as the sound manager does.
class Manager : public BaseSingleton {
    TAV_OBJECT_CLASS(Manager, tav::fw::BaseSingleton, "tests")

  public:
    explicit Manager(bool failInside = false) {
        // A closed lock here means that the constructor was not reached through makeSingleton.
        if (isLocked()) GameError::throwError(ErrorSingleton(Value(staticClass())));
        if (failInside) throw std::runtime_error("construction failed");
    }
    static std::shared_ptr<Manager> make(bool failInside) { return makeSingleton<Manager>(failInside); }
};

TEST(BaseSingletonTest, TheAccessorOpensTheLockOnlyForItsConstruction) {
    Gateway& one = Gateway::singleton();
    EXPECT_FALSE(one.lockedWhenMade);
    EXPECT_TRUE(one.lockedNow());
    EXPECT_EQ(&Gateway::singleton(), &one);
    // A direct object still comes into being, since this class only records the flag; the caller
    // gets no error.
    Gateway direct;
    EXPECT_TRUE(direct.lockedWhenMade);
}

TEST(BaseSingletonTest, OneFlagForAllSingletonClassesAndConstructionFromElsewhereCanBeFatal) {
    test::FatalErrorCapture fatal;
    // The fatal route must stay silent for a construction through makeSingleton, hence the check
    // for empty lines before the misuse below.
    EXPECT_NE(Manager::make(false), nullptr);
    EXPECT_TRUE(fatal.lines().empty());
    EXPECT_EQ(
        fatal.fatalMessage([] { Manager direct; }),
        R"(>>> Error [Type: Internal] [Code: 2] Class "tests::Manager" implements singleton and thus cannot be directly instantiated.)");

    // A construction that fails still closes the lock.
    EXPECT_THROW(Manager::make(true), std::runtime_error);
    // If the exception had left the lock open, this direct construction would read false.
    EXPECT_TRUE(Gateway().lockedWhenMade);
    {
        // The guard opens the lock by hand for this scope. Gateway sees it although no
        // makeSingleton call is running, and the check after the scope shows that the guard closes
        // it again.
        detail::SingletonUnlock open;
        EXPECT_FALSE(Gateway().lockedWhenMade) << "the lock is shared";
    }
    EXPECT_TRUE(Gateway().lockedWhenMade);
}

} // namespace
} // namespace tav::fw
