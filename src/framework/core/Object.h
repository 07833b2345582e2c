#pragma once
// The base of the framework's objects that are not display objects (callback lists, parameter records,
// stores), so that they can be held in a Value and answer class questions like display objects do.
#include "platform/display/ClassInfo.h"

namespace tav::fw {

class Object {
  public:
    virtual ~Object() = default;
    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    bool isInstanceOf(const ClassInfo& cls) const { return classInfo().isSubclassOf(cls); }
};

} // namespace tav::fw

/// Declares a framework object class's run-time description (no factory: these are made in code).
/// Use inside the class body: `TAV_OBJECT_CLASS(CallBackArray, tav::fw::Object, "framework.callback")`.
#define TAV_OBJECT_CLASS(Type, Base, Package)                                                                \
  public:                                                                                                    \
    static const ::tav::ClassInfo& staticClass() {                                                           \
        static const ::tav::ClassInfo info{                                                                  \
            #Type, std::string(Package) + "::" #Type, &Base::staticClass(), {}};                             \
        return info;                                                                                         \
    }                                                                                                        \
    const ::tav::ClassInfo& classInfo() const override {                                                     \
        return staticClass();                                                                                \
    }                                                                                                        \
                                                                                                             \
  private:
