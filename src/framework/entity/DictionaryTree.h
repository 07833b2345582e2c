#pragma once
// A tree of identity-keyed maps: values addressed by a path of keys, one key per level.
#include "framework/core/Object.h"
#include "framework/core/Value.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tav::fw {

/// One level of a DictionaryTree: keys compared by identity (Value::sameKey) and held strongly. Keys
/// are kept in insertion order, so walks repeat exactly from run to run.
class IdentityMap {
  public:
    using Item = std::pair<Value, Value>;

    /// The value under the key, or null when the key is missing.
    const Value* find(const Value& key) const;
    void set(const Value& key, Value value);
    /// True when the key was there.
    bool erase(const Value& key);
    void clear() { _items.clear(); }
    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }
    std::vector<Item>::const_iterator begin() const { return _items.begin(); }
    std::vector<Item>::const_iterator end() const { return _items.end(); }

  private:
    std::vector<Item> _items;
};

/// Values under paths of identity keys. A level holds leaf values and nested trees (branches, held as
/// values of this class). The operations take their path by value: the path is used up.
class DictionaryTree : public Object {
    TAV_OBJECT_CLASS(DictionaryTree, tav::fw::Object, "framework.entity")

  public:
    DictionaryTree() = default;

    IdentityMap storage;

    /// Walks the path, making missing branches, and sets the value under the last key.
    void store(List path, Value value);
    /// The leaf value or branch under the path; no value when a level is missing (or the path is empty).
    Value retrieve(List path) const;
    /// Deletes what is under the path; a branch is flushed first.
    void remove(List path);
    bool isEmpty() const { return storage.empty(); }
    /// Deletes every key of this level, flushing every branch below it.
    void flush();

    /// Every leaf value that passes `filter`, in `forEach` order.
    List values() const;
    /// Depth first: calls `fn` with a fresh copy of the path from this tree to each leaf that passes
    /// `filter`, and the leaf's value.
    void forEach(const std::function<void(const List& path, const Value& value)>& fn) const;
    /// Which leaves `forEach` and `values` visit: all of them here; subclasses narrow it.
    virtual bool filter(const Value& value) const {
        (void)value;
        return true;
    }

    /// The branch a value holds, or null for a leaf.
    static std::shared_ptr<DictionaryTree> branchOf(const Value& v) { return v.objectAs<DictionaryTree>(); }

  private:
    void walk(List& prefix, const DictionaryTree& root,
              const std::function<void(const List& path, const Value& value)>& fn) const;
};

} // namespace tav::fw
