/*
 * Describes the plain value types as class descriptors. Each is a function-local static, so its
 * address is unique and serves as the identity that other code compares.
 */
#include "framework/core/BuiltinClasses.h"

#include "framework/core/Object.h"

namespace tav::fw {

namespace classes {
namespace {
ClassInfo builtin(const char* name) {
    return ClassInfo{name, name, nullptr, {}};
}
} // namespace

const ClassInfo& object() {
    static const ClassInfo info = builtin("Object");
    return info;
}
// Taking &object() inside the initialiser builds the root descriptor first, whatever order the
// functions are called in.
#define TAV_BUILTIN(fn, text)                                                                                \
    const ClassInfo& fn() {                                                                                  \
        static const ClassInfo info{text, text, &object(), {}};                                              \
        return info;                                                                                         \
    }
TAV_BUILTIN(boolean, "Boolean")
TAV_BUILTIN(number, "Number")
TAV_BUILTIN(string, "String")
TAV_BUILTIN(array, "Array")
TAV_BUILTIN(function, "Function")
TAV_BUILTIN(classType, "Class")
#undef TAV_BUILTIN

const ClassInfo& integer() {
    static const ClassInfo info{"int", "int", &number(), {}};
    return info;
}

// The root is matched by address because a chain ending at Object::staticClass(), whose base is
// null, does not lead to classes::object().
bool extends(const ClassInfo& a, const ClassInfo& b) {
    return &b == &object() || a.isSubclassOf(b);
}

} // namespace classes

// A different descriptor from classes::object(), although both have the short name "Object".
const ClassInfo& Object::staticClass() {
    static const ClassInfo info{"Object", "framework.core::Object", nullptr, {}};
    return info;
}

} // namespace tav::fw
