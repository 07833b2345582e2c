/*
 * Keeps values under paths of keys, one map per level, where a nested level is itself a value in
 * the map above it. Storing builds the levels a path lacks, while reading and removing give up at
 * the first one missing. Listing the leaves goes through one recursive routine that carries the
 * path walked so far.
 */
#include "framework/entity/DictionaryTree.h"

#include <algorithm>

namespace tav::fw {

// A linear scan. The pointer refers into the vector, so it must not be used after a set that adds
// a key or after an erase.
const Value* IdentityMap::find(const Value& key) const {
    for (const Item& item : _items)
        if (item.first.sameKey(key)) return &item.second;
    return nullptr;
}

void IdentityMap::set(const Value& key, Value value) {
    for (Item& item : _items)
        if (item.first.sameKey(key)) {
            // Replacing in place keeps the key's position in the insertion order.
            item.second = std::move(value);
            return;
        }
    _items.emplace_back(key, std::move(value));
}

bool IdentityMap::erase(const Value& key) {
    auto it =
        std::find_if(_items.begin(), _items.end(), [&key](const Item& i) { return i.first.sameKey(key); });
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
}

void DictionaryTree::store(List path, Value value) {
    if (path.empty()) return;
    DictionaryTree* level = this;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Value* found = level->storage.find(path[i]);
        std::shared_ptr<DictionaryTree> branch = found ? branchOf(*found) : nullptr;
        // A leaf in the middle of the path gives way to a new branch: after store({a}, 1),
        // store({a, b}, 2) drops the 1.
        if (!branch) {
            branch = std::make_shared<DictionaryTree>();
            level->storage.set(path[i], Value(branch));
        }
        level = branch.get();
    }
    level->storage.set(path.back(), std::move(value));
}

Value DictionaryTree::retrieve(List path) const {
    if (path.empty()) return Value();
    const DictionaryTree* level = this;
    std::shared_ptr<DictionaryTree> hold; // keeps the level alive while it is walked
    for (std::size_t i = 0;; ++i) {
        const Value* found = level->storage.find(path[i]);
        if (!found) return Value();
        if (i + 1 == path.size()) return *found;
        hold = branchOf(*found);
        if (!hold) return Value();
        level = hold.get();
    }
}

void DictionaryTree::remove(List path) {
    if (path.empty()) return;
    Value last = path.back();
    path.pop_back();
    DictionaryTree* level = this;
    std::shared_ptr<DictionaryTree> hold;
    if (!path.empty()) {
        hold = branchOf(retrieve(std::move(path)));
        if (!hold) return;
        level = hold.get();
    }
    const Value* found = level->storage.find(last);
    if (!found) return;
    // Whoever else still holds this branch sees it emptied, not just detached.
    if (auto branch = branchOf(*found)) branch->flush();
    level->storage.erase(last);
}

void DictionaryTree::flush() {
    // Taken out first: flushing a branch must not walk a level that is being emptied.
    IdentityMap old = std::move(storage);
    storage.clear();
    for (const auto& [key, value] : old)
        if (auto branch = branchOf(value)) branch->flush();
}

List DictionaryTree::values() const {
    List out;
    forEach([&out](const List&, const Value& v) { out.push_back(v); });
    return out;
}

void DictionaryTree::forEach(const std::function<void(const List& path, const Value& value)>& fn) const {
    List prefix;
    walk(prefix, *this, fn);
}

// The tree the walk began at is passed down as root so that its filter judges every leaf; the
// branches store makes are plain DictionaryTree objects, whose own filter accepts everything.
void DictionaryTree::walk(List& prefix, const DictionaryTree& root,
                          const std::function<void(const List& path, const Value& value)>& fn) const {
    // A copy of the level: the function may change the tree while it is walked.
    IdentityMap level = storage;
    for (const auto& [key, value] : level) {
        prefix.push_back(key);
        if (auto branch = branchOf(value)) {
            branch->walk(prefix, root, fn);
        } else if (root.filter(value)) {
            List path = prefix;
            fn(path, value);
        }
        // Restores the prefix for the next sibling: {a: {b: 1, c: 2}} gives the paths {a, b} and
        // {a, c}.
        prefix.pop_back();
    }
}

} // namespace tav::fw
