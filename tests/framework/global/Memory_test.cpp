// The process-wide value store: identifiers, lists under keys, and clearing.
#include "framework/global/Memory.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace tav::fw {
namespace {

// These tests work on one static store, where an identifier leads to a record and a record holds a
// list of values under each key. Because the store outlives a test, each test clears the records
// it made. The identifiers come from the shared random source, so fixing its seed makes the draws
// repeatable.
TEST(Memory, IdentifiersAreTwentyCharactersOfTheAlphabetAndNeverInUse) {
    const std::string alphabet = Memory::ID_ALPHABET;
    ASSERT_EQ(alphabet.size(), 63u);
    // The random source is shared with other code, so its seed is noted here and set again at the
    // end.
    const std::uint64_t seed = randomSource().seedValue();

    randomSource().seed(77);
    std::string first = Memory::registerId();
    EXPECT_EQ(first.size(), Memory::ID_SIZE);
    EXPECT_EQ(first.find_first_not_of(alphabet), std::string::npos);
    EXPECT_TRUE(Memory::hasRecord(first));

    // The same draws again: the identifier in use is skipped.
    randomSource().seed(77);
    std::string second = Memory::registerId();
    EXPECT_NE(second, first);

    // Once its record is cleared the identifier is free again.
    Memory::clear(first);
    Memory::clear(second);
    randomSource().seed(77);
    // With the first record gone, seed 77 gives the first identifier again, which shows that the
    // earlier difference came from the record in use and not from the draws.
    EXPECT_EQ(Memory::registerId(), first);
    Memory::clear(first);
    randomSource().seed(seed);
}

TEST(Memory, ListsUnderKeys) {
    const std::string id = Memory::registerId();
    Memory::storeValue(id, "k", 1);
    Memory::storeValue(id, "k", 2);
    ListRef list = Memory::storeValue(id, "k", 3);
    EXPECT_EQ(list->size(), 3u);
    // Without an index the last value is returned, here 3 out of 1, 2, 3. Indexes count from 0, so
    // 3 is already past the end and gives null.
    EXPECT_EQ(Memory::getValue(id, "k").toString(), "3");
    EXPECT_EQ(Memory::getValue(id, "k", 0).toString(), "1");
    EXPECT_TRUE(Memory::getValue(id, "k", 3).isNull());
    EXPECT_TRUE(Memory::getValue(id, "none").isNull());
    EXPECT_TRUE(Memory::getArray(id, "none").isNull());
    EXPECT_EQ(Memory::getArray(id, "k").listRef(), list) << "the same list, shared";

    // The last argument starts the list afresh, so the three earlier values are gone and the size
    // is 1 instead of 4.
    Memory::storeValue(id, "k", "fresh", true);
    EXPECT_EQ(Memory::getArray(id, "k").listRef()->size(), 1u);

    // Stored under an identifier that was never registered: its record is made.
    Memory::storeValue("never registered", "k", true);
    EXPECT_TRUE(Memory::hasRecord("never registered"));
    Memory::clear("never registered");
    Memory::clear(id);
}

TEST(Memory, Clearing) {
    const std::string id = Memory::registerId();
    for (int i = 0; i < 3; ++i)
        Memory::storeValue(id, "k", i);
    Memory::storeValue(id, "other", 1);

    // The values are 0, 1, 2; taking out index 1 closes the gap and leaves 0,2. An index past the
    // end or an unknown key changes nothing.
    Memory::clear(id, "k", 1);
    EXPECT_EQ(Memory::getArray(id, "k").toString(), "0,2");
    Memory::clear(id, "k", 5);
    Memory::clear(id, "missing");
    EXPECT_EQ(Memory::getArray(id, "k").toString(), "0,2");
    Memory::clear(id, "k");
    EXPECT_TRUE(Memory::getArray(id, "k").isNull());
    EXPECT_FALSE(Memory::getArray(id, "other").isNull());
    Memory::clear(id);
    EXPECT_FALSE(Memory::hasRecord(id));
    Memory::clear(id); // no record: nothing
}

} // namespace
} // namespace tav::fw
