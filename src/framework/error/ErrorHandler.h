#pragma once
// The layout checks that raise the commonest fatal errors: a named or typed child that must be there,
// and an abstract class that must not be made directly.
#include "framework/core/Value.h"

#include <memory>
#include <string_view>

namespace tav::fw {

class ErrorHandler {
  public:
    /// The container's first direct child with the instance name. None: fatal ErrorNoChildNamed. With a
    /// type, a child not of it (a subclass counts): fatal ErrorNoChildNamedType. A container that is not
    /// a display container has no children. `object_name` and `on_frame` shape the message (Errors.h).
    static std::shared_ptr<DisplayObject> getChildByName(const Value& container, std::string_view name,
                                                         const ClassInfo* type = nullptr,
                                                         bool object_name = false, bool on_frame = false);

    /// Fatal ErrorAbstractClass for the object when its exact class is `abstractClass`. A base class calls
    /// it from its constructor with the class being made (`Value(concreteClass)`), since the object does
    /// not know its final class until its constructors have run.
    static void checkAbstract(const Value& object, const ClassInfo& abstractClass);

    /// The container's first direct child, in child order, of the type (a subclass counts). None: fatal
    /// ErrorNoChildType.
    static std::shared_ptr<DisplayObject> getChildByType(const Value& container, const ClassInfo& type,
                                                         bool object_name = false, bool on_frame = false);
};

} // namespace tav::fw
