#pragma once
// Child lookup by the framework's naming convention, for one entity.
//
// An instance name is a sequence of name parts joined by NAME_SEP ("_"): star_2_big has the parts star,
// 2 and big. A part that reads as a whole number is an id part (2). Any part serves as a tag, compared
// whole and case-sensitively. Numbered series are a stem and a running number: slot_1, slot_2, ...
// Lookups by type accept subclasses; unless said otherwise they see direct children only, in child
// index order, and a lookup that finds nothing answers null, false or an empty list.
#include "framework/core/Object.h"
#include "framework/core/Value.h"
#include "framework/util/Util.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {
class Clip;
class DisplayObject;
} // namespace tav

namespace tav::fw {

class Entity;

/// The framework's child lookup (not the platform's display container, tav::Container). Every entity
/// owns one over itself in its field `container`.
class Container : public Object {
    TAV_OBJECT_CLASS(Container, tav::fw::Object, "framework.entity")

  public:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    static constexpr const char* NAME_SEP = "_";

    explicit Container(Entity& owner) : _mc(&owner) {}

    // ---- Names ----
    /// The texts of the values joined by "_" ("slot", 3 give slot_3); no values give "".
    template <class... V> static std::string constructName(const V&... values) {
        const Value list[] = {Value(), Value(values)...};
        return constructNameOf(Args(list).subspan(1));
    }
    static std::string constructNameOf(Args values);
    /// A display object's instance name or a text, split at every "_"; null for anything else.
    static Value getNameParts(const Value& nameOrObject);
    static std::vector<std::string> nameParts(std::string_view name);
    /// The name parts that read as whole numbers, as numbers, in order; null when there are no parts.
    static Value getIdParts(const Value& nameOrObject);
    /// True when the tag is one of the name parts.
    static bool hasTag(const Value& nameOrObject, std::string_view tag);

    /// Makes each clip (one, or a list, nested lists allowed) visible; with play, also starts it.
    static void makeVisible(const Value& clips, bool play = false);
    /// Stops and hides each clip.
    static void makeInvisible(const Value& clips);
    /// Adds a filled rectangle covering the clip's bounds as its top child.
    static void addBoundingBox(Clip& clip, double alpha = 0, std::uint32_t colour = 0xFF0000);

    // ---- Lookups ----
    /// The direct child whose instance name is constructName of the parts, or null.
    template <class... V> std::shared_ptr<DisplayObject> grab(const V&... parts) const {
        return grabName(constructName(parts...));
    }
    std::shared_ptr<DisplayObject> grabName(std::string_view name) const;
    /// The first of getChildrenByName(part), or null.
    std::shared_ptr<DisplayObject> getChildbyName(std::string_view part) const;
    /// Not sequential: the direct clip children with the part among their name parts. Sequential: part_start,
    /// part_(start+1), ... up to the first number with no child.
    Objects getChildrenByName(std::string_view part, bool sequential = false, unsigned start = 1) const;
    /// Every object at any depth whose name parts include the part or whose name is it; descends only into
    /// clips, and a clip's matches below it come before the clip.
    Objects getChildrenByNameRec(std::string_view part) const;
    /// The direct children whose first name parts are the parts of all the prefixes in order (each prefix
    /// split at "_"); no prefixes match every child. Null when a prefix is neither a text nor a display
    /// object.
    template <class... V> std::optional<Objects> getChildrenByPrefix(const V&... prefixes) const {
        const Value list[] = {Value(), Value(prefixes)...};
        return getChildrenByPrefixOf(Args(list).subspan(1));
    }
    std::optional<Objects> getChildrenByPrefixOf(Args prefixes) const;
    /// The direct clip children with the part among their name parts and of the class.
    Objects getChildrenByNameAndType(std::string_view part, const ClassInfo& cls) const;
    /// True when the direct child of that exact name exists and is of the class.
    bool hasChildNameType(std::string_view name, const ClassInfo& cls) const;
    /// The first direct child of the class; null for a class that is not a clip class.
    std::shared_ptr<DisplayObject> getChildByType(const ClassInfo& cls) const;
    /// The same, with the class named by its fully qualified name; null when the name resolves to no class.
    std::shared_ptr<DisplayObject> getChildByType(std::string_view qualifiedName) const;
    Objects getChildrenByType(const ClassInfo& cls) const;
    /// Every object of the class at any depth; for each child, the matches below it come first.
    Objects getChildrenByTypeRecursively(const ClassInfo& cls) const;
    int getNumChildrenType(const ClassInfo& cls) const;
    /// The highest (lowest) child index of the listed direct children. Fatal for an empty list or an
    /// object that is not a direct child.
    int getMaxIndex(const Objects& children) const;
    int getMinIndex(const Objects& children) const;

    // ---- Replacing ----
    /// Puts the new entity in the old clip's place: its position, scales, rotation and index. The new entity
    /// is made unaware first, so being added does not create it. Fatal when the old clip is not a direct
    /// child.
    void replaceChild(DisplayObject& oldClip, const std::shared_ptr<Entity>& newEntity);
    bool replaceChildByType(const ClassInfo& cls, const std::shared_ptr<Entity>& newEntity);
    bool replaceChildByName(std::string_view name, const std::shared_ptr<Entity>& newEntity);

    // ---- Storing ----
    /// Stores each given child (a display object, an instance name, or a list of them, nested lists
    /// allowed) under its name when it is a direct child and, with a class, of the class. A name with no
    /// direct child is fatal. Returns how many names were added.
    int storeChildren(const Value& children, const ClassInfo* cls = nullptr);

    /// Children stored by storeChildren, by instance name.
    std::map<std::string, std::shared_ptr<DisplayObject>> children;

    Entity& owner() const { return *_mc; }

  private:
    [[noreturn]] void incompatible(const char* method) const;
    void storeOne(const std::shared_ptr<DisplayObject>& child, const ClassInfo* cls);

    Entity* _mc;
};

} // namespace tav::fw
