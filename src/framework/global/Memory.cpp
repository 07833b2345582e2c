/*
 * Holds lists of values in a two-level table, identifier to record and key to list, that lives as
 * long as the process. registerId reserves an identifier, storeValue appends under it, getValue
 * and getArray read through findList, and clear removes an element, a list or the whole record.
 */
#include "framework/global/Memory.h"

#include "framework/util/Util.h"

#include <unordered_map>

namespace tav::fw {

namespace {
using Record = std::unordered_map<std::string, ListRef>;

std::unordered_map<std::string, Record>& records() {
    static std::unordered_map<std::string, Record> all;
    return all;
}

// Looks up without creating anything, unlike the operator[] used in storeValue.
const ListRef* findList(const std::string& id, const std::string& key) {
    auto r = records().find(id);
    if (r == records().end()) return nullptr;
    auto l = r->second.find(key);
    return l == r->second.end() ? nullptr : &l->second;
}
} // namespace

std::string Memory::registerId() {
    std::string id;
    do {
        id.clear();
        for (std::size_t i = 0; i < ID_SIZE; ++i)
            id += ID_ALPHABET[Util::randomRangeInt(0, 62)];
    } while (records().count(id) != 0);
    // The empty record reserves the identifier, so another draw cannot return it before a value is
    // stored.
    records().emplace(id, Record{});
    return id;
}

ListRef Memory::storeValue(const std::string& id, const std::string& key, const Value& value, bool reset) {
    ListRef& list = records()[id][key];
    // A reset makes a new list instead of emptying the old one, so whoever still holds the earlier
    // list keeps its values.
    if (!list || reset) list = std::make_shared<List>();
    list->push_back(value);
    return list;
}

Value Memory::getValue(const std::string& id, const std::string& key, int index) {
    const ListRef* list = findList(id, key);
    if (!list || (*list)->empty()) return nullptr;
    const List& l = **list;
    // With three values, -1 gives 3 - 1 = 2, the last, while 3 fails the length test and gives
    // null. The empty test above keeps size() - 1 from wrapping.
    std::size_t at = index < 0 ? l.size() - 1 : static_cast<std::size_t>(index);
    return at < l.size() ? l[at] : Value(nullptr);
}

Value Memory::getArray(const std::string& id, const std::string& key) {
    const ListRef* list = findList(id, key);
    return list ? Value(*list) : Value(nullptr);
}

void Memory::clear(const std::string& id, const Value& key, int index) {
    auto r = records().find(id);
    if (r == records().end()) return;
    if (key.isNullish()) {
        records().erase(r);
        return;
    }
    const std::string k = key.toString();
    auto l = r->second.find(k);
    if (l == r->second.end()) return;
    if (index < 0) {
        r->second.erase(l);
        return;
    }
    List& list = *l->second;
    if (static_cast<std::size_t>(index) < list.size()) list.erase(list.begin() + index);
}

bool Memory::hasRecord(const std::string& id) {
    return records().count(id) != 0;
}

} // namespace tav::fw
