#pragma once
// Run-time class descriptions: a name, a base, and a way to make an instance without arguments.
// They let code ask "is this object of that class (or a subclass)?" with classes passed around as
// values, and look classes up by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tav {

class DisplayObject;

/// One class. Fully qualified names have the form "package::Name" (for example "platform.display::Clip").
struct ClassInfo {
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    std::string name;
    std::string qualifiedName;
    const ClassInfo* base = nullptr;
    Factory factory; ///< empty for abstract classes

    /// True when this class is `other` or derives from it.
    bool isSubclassOf(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
};

/// Classes by short and by qualified name. The platform's own classes are always there; the game
/// and the framework add theirs at start-up.
class ClassRegistry {
  public:
    static ClassRegistry& global();

    void add(const ClassInfo& info);
    template <class T> void add() { add(T::staticClass()); }
    /// By qualified name first, then by short name; null when unknown.
    const ClassInfo* find(std::string_view name) const;
    std::vector<const ClassInfo*> all() const { return _ordered; }

  private:
    ClassRegistry();
    std::unordered_map<std::string, const ClassInfo*> _byQualified;
    std::unordered_map<std::string, const ClassInfo*> _byName;
    std::vector<const ClassInfo*> _ordered;
};

namespace detail {
template <class T> ClassInfo::Factory factoryFor() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); };
    } else {
        return {};
    }
}
} // namespace detail

} // namespace tav

/// Declares a display class's run-time description. Use inside the class body:
/// `TAV_CLASS(TitleScreen, tav::Clip, "shell")`.
#define TAV_CLASS(Type, Base, Package)                                                                       \
  public:                                                                                                    \
    static const ::tav::ClassInfo& staticClass() {                                                           \
        static const ::tav::ClassInfo info{#Type, std::string(Package) + "::" #Type, &Base::staticClass(),   \
                                           ::tav::detail::factoryFor<Type>()};                               \
        return info;                                                                                         \
    }                                                                                                        \
    const ::tav::ClassInfo& classInfo() const override {                                                     \
        return staticClass();                                                                                \
    }                                                                                                        \
                                                                                                             \
  private:
