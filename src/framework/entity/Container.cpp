/*
 * Searches, replaces and stores the children of one entity, treating each instance name as parts
 * separated by an underscore. The name functions build and split such names, and the lookups
 * compare either those parts or the child's class, reading the entity's current child list on each
 * call. The by-type and by-name replacements find a child and hand it to replaceChild. Storing is
 * the one operation that keeps results: it fills a map by name, which replacing a child leaves as
 * it is. Misuse of the index and replacing methods ends in one shared error helper.
 */
#include "framework/entity/Container.h"

#include "framework/core/BuiltinClasses.h"
#include "framework/core/Int32.h"
#include "framework/entity/Entity.h"
#include "framework/error/ErrorHandler.h"
#include "framework/error/Errors.h"
#include "framework/error/GameError.h"
#include "framework/util/Animation.h"
#include "framework/util/NameTag.h"
#include "framework/util/Util.h"
#include "platform/display/Clip.h"

#include <algorithm>

namespace tav::fw {

namespace {

bool namedWith(const DisplayObject& o, std::string_view part) {
    return hasNameTag(o.name(), part);
}

// Appends to the caller's list and descends before testing the child itself, which gives the
// children-first order. The whole-name test is needed beside the tag test because a part
// containing the separator, such as star_2, equals no single part of the name star_2.
void collectByNameRec(const tav::Container& level, std::string_view part, Container::Objects& out) {
    const auto children = level.children(); // a copy: nothing here changes the tree, but stay safe
    for (const auto& child : children) {
        if (const Clip* clip = child->asClip()) collectByNameRec(*clip, part, out);
        if (child->name() == part || namedWith(*child, part)) out.push_back(child);
    }
}

} // namespace

// ---- Names ----

std::string Container::constructNameOf(Args values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The separator goes before every value but the first, so an empty text still takes its
        // place: "slot" and "" give slot_.
        if (i) out += NAME_SEP;
        out += values[i].toString();
    }
    return out;
}

// Always yields at least one part: an empty name gives one empty part, and neighbouring separators
// give an empty part between them, so a__b becomes a, empty, b. Positions therefore match the name
// exactly, which prefix matching relies on.
std::vector<std::string> Container::nameParts(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = name.find(NAME_SEP[0], from);
        parts.emplace_back(
            name.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

Value Container::getNameParts(const Value& nameOrObject) {
    std::vector<std::string> parts;
    if (nameOrObject.isDisplay())
        parts = nameParts(nameOrObject.display()->name());
    else if (nameOrObject.isString())
        parts = nameParts(nameOrObject.string());
    else
        return nullptr;
    List out(parts.begin(), parts.end());
    return Value::list(std::move(out));
}

Value Container::getIdParts(const Value& nameOrObject) {
    Value parts = getNameParts(nameOrObject);
    // Null means the input has no name to split, while a name without numbers, such as star_big,
    // gives an empty list.
    if (!parts.isList()) return nullptr;
    List ids;
    for (const Value& part : *parts.listRef()) {
        double n = part.toNumber();
        // A part counts as an id only if it survives the trip through a 32-bit integer. "2" stays
        // 2 and is kept; "2.5" loses its fraction and is dropped, and a text that is no number
        // becomes NaN, which equals nothing.
        if (n == static_cast<double>(toInt32(n))) ids.emplace_back(n);
    }
    return Value::list(std::move(ids));
}

bool Container::hasTag(const Value& nameOrObject, std::string_view tag) {
    if (nameOrObject.isDisplay()) return hasNameTag(nameOrObject.display()->name(), tag);
    if (nameOrObject.isString()) return hasNameTag(nameOrObject.string(), tag);
    return false;
}

void Container::makeVisible(const Value& clips, bool play) {
    // The callback dereferences the cast without a check, so it depends on the class filter given
    // here letting only clips through.
    Util::applyFunc(clips, Value(Clip::staticClass()),
                    Function::make([play](Args a) { Animation::showAnim(*a[0].displayAs<Clip>(), play); }));
}

void Container::makeInvisible(const Value& clips) {
    Util::applyFunc(clips, Value(Clip::staticClass()),
                    Function::make([](Args a) { Animation::hideAnim(*a[0].displayAs<Clip>()); }));
}

void Container::addBoundingBox(Clip& clip, double alpha, std::uint32_t colour) {
    Util::applyBoundingBox(clip, alpha, colour);
}

// ---- Lookups ----

std::shared_ptr<DisplayObject> Container::grabName(std::string_view name) const {
    DisplayObject* child = _mc->getChildByName(name);
    return child ? child->shared_from_this() : nullptr;
}

std::shared_ptr<DisplayObject> Container::getChildbyName(std::string_view part) const {
    Objects found = getChildrenByName(part);
    return found.empty() ? nullptr : found.front();
}

Container::Objects Container::getChildrenByName(std::string_view part, bool sequential,
                                                unsigned start) const {
    Objects out;
    if (sequential) {
        // The series ends at the first gap: with slot_1, slot_2 and slot_4 present, starting at 1
        // returns two children. Unlike the search below, this branch also accepts children that
        // are not clips.
        for (unsigned n = start;; ++n) {
            auto child = grab(std::string(part), n);
            if (!child) break;
            out.push_back(std::move(child));
        }
        return out;
    }
    for (const auto& child : _mc->children())
        if (child->asClip() && namedWith(*child, part)) out.push_back(child);
    return out;
}

Container::Objects Container::getChildrenByNameRec(std::string_view part) const {
    Objects out;
    collectByNameRec(*_mc, part, out);
    return out;
}

std::optional<Container::Objects> Container::getChildrenByPrefixOf(Args prefixes) const {
    // All prefixes are flattened into one sequence of parts, so "slot_1" and 2 become slot, 1, 2.
    // That matches slot_1_2_big but not slot_12, since parts are compared whole.
    std::vector<std::string> prefix;
    for (const Value& p : prefixes) {
        Value parts = getNameParts(p);
        if (!parts.isList()) return std::nullopt;
        for (const Value& part : *parts.listRef())
            prefix.push_back(part.string());
    }
    Objects out;
    for (const auto& child : _mc->children()) {
        std::vector<std::string> parts = nameParts(child->name());
        // This check must come first: the comparison below reads as many parts as the prefix has
        // and would run past the end of a shorter name.
        if (parts.size() < prefix.size()) continue;
        if (std::equal(prefix.begin(), prefix.end(), parts.begin())) out.push_back(child);
    }
    return out;
}

Container::Objects Container::getChildrenByNameAndType(std::string_view part, const ClassInfo& cls) const {
    Objects out;
    for (const auto& child : _mc->children())
        if (child->asClip() && namedWith(*child, part) && child->isInstanceOf(cls)) out.push_back(child);
    return out;
}

bool Container::hasChildNameType(std::string_view name, const ClassInfo& cls) const {
    return Util::hasChildNameType(*_mc, name, cls);
}

std::shared_ptr<DisplayObject> Container::getChildByType(const ClassInfo& cls) const {
    if (!cls.isSubclassOf(Clip::staticClass())) return nullptr;
    for (const auto& child : _mc->children())
        if (child->isInstanceOf(cls)) return child;
    return nullptr;
}

std::shared_ptr<DisplayObject> Container::getChildByType(std::string_view qualifiedName) const {
    const ClassInfo* cls = ClassRegistry::global().find(qualifiedName);
    return cls ? getChildByType(*cls) : nullptr;
}

Container::Objects Container::getChildrenByType(const ClassInfo& cls) const {
    Objects out;
    for (const auto& child : _mc->children())
        if (child->isInstanceOf(cls)) out.push_back(child);
    return out;
}

Container::Objects Container::getChildrenByTypeRecursively(const ClassInfo& cls) const {
    if (!cls.isSubclassOf(DisplayObject::staticClass())) return {};
    return Util::getChildrenByTypeRec(*_mc, cls);
}

int Container::getNumChildrenType(const ClassInfo& cls) const {
    const auto& all = _mc->children();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&cls](const auto& c) { return c->isInstanceOf(cls); }));
}

// Declared as never returning, and callers depend on that: they go straight on to use the index or
// pointer they have just rejected.
void Container::incompatible(const char* method) const {
    GameError::throwError(ErrorMethodIncompatibleParameters(Value(classInfo()), method));
}

int Container::getMaxIndex(const Objects& list) const {
    if (list.empty()) incompatible("getMaxIndex");
    int highest = 0;
    for (const auto& child : list) {
        // A null entry is given the same -1 as an object that is not a child, so one test rejects
        // both.
        int index = child ? _mc->getChildIndex(child.get()) : -1;
        if (index < 0) incompatible("getMaxIndex");
        highest = std::max(highest, index);
    }
    return highest;
}

int Container::getMinIndex(const Objects& list) const {
    if (list.empty()) incompatible("getMinIndex");
    // Starts from the last possible index, so any valid child can only lower it.
    int lowest = _mc->numChildren() - 1;
    for (const auto& child : list) {
        int index = child ? _mc->getChildIndex(child.get()) : -1;
        if (index < 0) incompatible("getMinIndex");
        lowest = std::min(lowest, index);
    }
    return lowest;
}

// ---- Replacing ----

void Container::replaceChild(DisplayObject& oldClip, const std::shared_ptr<Entity>& newEntity) {
    if (oldClip.parent() != _mc || !newEntity) incompatible("replaceChild");
    Util::copyInfo(*newEntity, oldClip);
    // The index has to be read while the old clip is still a child.
    int index = _mc->getChildIndex(&oldClip);
    _mc->removeChild(&oldClip);
    // Unaware, so that being added does not create it.
    newEntity->setToCreate(false);
    // After one removal the old index is at most the new count: the last of three children has
    // index 2, and two remain, so the entity is appended. The limit matters if more children have
    // gone by then.
    _mc->addChildAt(newEntity, std::min(index, _mc->numChildren()));
}

bool Container::replaceChildByType(const ClassInfo& cls, const std::shared_ptr<Entity>& newEntity) {
    for (const auto& child : _mc->children())
        if (child->isInstanceOf(cls)) {
            // This extra reference keeps the old child alive while it is removed from its parent.
            // Returning right after the replacement means the loop never continues over a changed
            // child list.
            auto keep = child;
            replaceChild(*keep, newEntity);
            return true;
        }
    return false;
}

bool Container::replaceChildByName(std::string_view name, const std::shared_ptr<Entity>& newEntity) {
    DisplayObject* child = _mc->getChildByName(name);
    if (!child) return false;
    auto keep = child->shared_from_this();
    replaceChild(*keep, newEntity);
    return true;
}

// ---- Storing ----

void Container::storeOne(const std::shared_ptr<DisplayObject>& child, const ClassInfo* cls) {
    if (!child || child->parent() != _mc) return;
    if (cls && !child->isInstanceOf(*cls)) return;
    // A later child with the same name takes over the entry.
    children[child->name()] = child;
}

int Container::storeChildren(const Value& given, const ClassInfo* cls) {
    const std::size_t before = children.size();
    // Supplies the owner for the error report. Locking the weak pointer gives null instead of
    // throwing when no shared pointer owns the entity, as during its construction, and the class
    // then stands in.
    auto ownerValue = [this] {
        auto shared = _mc->weak_from_this().lock();
        return shared ? Value(std::move(shared)) : Value(_mc->classInfo());
    };
    Function byObject = Function::make([this, cls](Args a) { storeOne(a[0].display(), cls); });
    Function byName = Function::make([this, cls, ownerValue](Args a) {
        storeOne(ErrorHandler::getChildByName(ownerValue(), a[0].string()), cls);
    });
    // The two lists pair up by position: display objects go to the first function, texts to the
    // second.
    Util::applyFunc(given, Value::list({DisplayObject::staticClass(), classes::string()}),
                    Value::list({byObject, byName}));
    // Counts the growth of the map, so skipped children and names already stored add nothing.
    return static_cast<int>(children.size() - before);
}

} // namespace tav::fw
