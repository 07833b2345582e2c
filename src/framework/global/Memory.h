#pragma once
// The process-wide value store: lists of values under an identifier and a key.
#include "framework/core/Value.h"

#include <cstddef>
#include <string>

namespace tav::fw {

/// Records under random identifiers; each record maps text keys to lists of values. Every entity and
/// every item functionality registers one identifier when it is made. Used on the one thread only.
class Memory {
  public:
    static constexpr std::size_t ID_SIZE = 20;
    /// The characters identifiers are drawn from (63 of them).
    static constexpr const char* ID_ALPHABET =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

    Memory() = delete;

    /// Draws identifiers until one has no record, makes an empty record for it and returns it.
    /// (`register` itself is a reserved word here.)
    static std::string registerId();
    /// Appends the value to the key's list, making the record and the list as needed (a fresh list with
    /// `reset`); returns the list.
    static ListRef storeValue(const std::string& id, const std::string& key, const Value& value,
                              bool reset = false);
    /// The element at `index` of the key's list (negative: the last); null when there is no list or the
    /// index is not below its length.
    static Value getValue(const std::string& id, const std::string& key, int index = -1);
    /// The key's list, or null.
    static Value getArray(const std::string& id, const std::string& key);
    /// Without a key (null): deletes the whole record, freeing the identifier. With a key and an index of
    /// 0 or more: removes that element if it exists. With a key and a negative index: deletes the list.
    static void clear(const std::string& id, const Value& key = nullptr, int index = -1);

    static bool hasRecord(const std::string& id);
};

} // namespace tav::fw
