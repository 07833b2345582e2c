#pragma once
// The concrete fatal errors of the framework. Each sets its type, code and body at construction;
// raise one with `GameError::throwError(ErrorNoChildNamed(...))`.
//
// Objects are passed as values: a display object or framework object, or, from inside a constructor
// (where no shared reference exists yet), the class being made (`Value(MyClass::staticClass())`), which
// messages name the same way as an instance of it.
#include "framework/error/ErrorMessage.h"

namespace tav {
class DisplayObject;
}

namespace tav::fw {

/// Internal 1: `Class "T" is abstract and thus cannot be directly instantiated.`
class ErrorAbstractClass : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorAbstractClass, tav::fw::ErrorMessage, "framework.error")

  public:
    explicit ErrorAbstractClass(const Value& object);
};

/// Internal 2: `Class "T" implements singleton and thus cannot be directly instantiated.`
class ErrorSingleton : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorSingleton, tav::fw::ErrorMessage, "framework.error")

  public:
    explicit ErrorSingleton(const Value& object);
};

/// Internal 3: `Class "T" has a method named "m" that received incompatible parameters.`
class ErrorMethodIncompatibleParameters : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorMethodIncompatibleParameters, tav::fw::ErrorMessage, "framework.error")

  public:
    ErrorMethodIncompatibleParameters(const Value& object, std::string methodName);
};

/// Internal 5: `Object of type T expects a set parameter P prior to setting the parameter Q.`
class ErrorParamDependency : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorParamDependency, tav::fw::ErrorMessage, "framework.error")

  public:
    static constexpr const char* TEMPLATE =
        "Object of type % expects a set parameter % prior to setting the parameter %";
    ErrorParamDependency(const Value& object, const Value& neededParameter, const Value& parameterBeingSet);
};

/// Design 100: `Object named "a" expects a child named "b" on frame 3.` The container is named by its
/// display name when `object_name` is on and it is a display object, otherwise by type; the frame remark
/// is added when `on_frame` is on and the container is a timeline clip.
class ErrorNoChildNamed : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorNoChildNamed, tav::fw::ErrorMessage, "framework.error")

  public:
    ErrorNoChildNamed(const Value& container, std::string childName, bool object_name = false,
                      bool on_frame = false);
};

/// Design 101: as ErrorNoChildNamed, expecting a child `with type "T"`.
class ErrorNoChildType : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorNoChildType, tav::fw::ErrorMessage, "framework.error")

  public:
    ErrorNoChildType(const Value& container, const ClassInfo& childType, bool object_name = false,
                     bool on_frame = false);
};

/// Design 102: as ErrorNoChildNamed (a subclass of it), expecting a child `named "b" and with type "T"`.
class ErrorNoChildNamedType : public ErrorNoChildNamed {
    TAV_OBJECT_CLASS(ErrorNoChildNamedType, tav::fw::ErrorNoChildNamed, "framework.error")

  public:
    ErrorNoChildNamedType(const Value& container, std::string childName, const ClassInfo& childType,
                          bool object_name = false, bool on_frame = false);
};

/// Design 107: `Object of type T has an invalid location. Parent info [ type : P , name : n ].`
class ErrorInvalidLocation : public ErrorMessage {
    TAV_OBJECT_CLASS(ErrorInvalidLocation, tav::fw::ErrorMessage, "framework.error")

  public:
    static constexpr const char* TEMPLATE =
        "Object of type % has an invalid location. Parent info [ type : % , name : % ]";
    /// A missing parent is reported as type null and name null.
    explicit ErrorInvalidLocation(const DisplayObject& object);
};

} // namespace tav::fw
