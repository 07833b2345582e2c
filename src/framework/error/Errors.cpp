/*
 * Builds the concrete errors by setting type, code and a body on the base message. The class
 * handed up to ErrorMessage is a concrete one, so its abstract check passes. Errors of one shape
 * share a describe helper, and the constructor then adds what differs. Two errors instead fill a
 * template through MarkerReplacer into error_msg, which msg() uses in place of the parts.
 */
#include "framework/error/Errors.h"

#include "framework/error/MarkerReplacer.h"
#include "platform/display/Clip.h"

namespace tav::fw {

namespace {

// With is_object off the subject reads `Class "T"`, whether it was given an instance or a class
// value.
std::shared_ptr<ErrrorPartSubject> classSubject(const Value& object) {
    return std::make_shared<EPSObjectClass>(object, false);
}

// The parts every missing-child error shares: the container as subject, "expects a child", and the
// frame the container shows when asked for and it is a timeline clip.
void describeMissingChild(ErrorMessage& e, const Value& container, bool object_name, bool on_frame) {
    e.type = ErrorMessage::TYPE_DESIGN;
    e.subject = std::make_shared<EPSObjectClass>(container, true, object_name);
    e.action = std::make_shared<ErrorPartAction>(ErrorPartAction::VERB_EXPECTS, ErrorPartAction::COMP_CHILD);
    // Created empty so that the constructors can write the name or type straight through the
    // pointer. The code is left to them too, as it differs for each error.
    e.prop = std::make_shared<ErrorPartProperties>();
    if (on_frame) {
        // A container that is not a clip leaves `add` null, and msg() skips it.
        if (auto clip = container.displayAs<Clip>()) e.add = std::make_shared<ErrorPartAdditional>(clip);
    }
}

// The parts of the errors about a class that cannot be instantiated directly: the class as subject, the
// reason as verb, and the closing remark.
void describeNotInstantiable(ErrorMessage& e, const Value& object, unsigned code, const char* verb) {
    e.type = ErrorMessage::TYPE_INTERNAL;
    e.code = code;
    e.subject = classSubject(object);
    e.action = std::make_shared<ErrorPartAction>(verb);
    e.add = std::make_shared<ErrorPartAdditional>(std::string(ErrorPartAdditional::CANNOT_DIRECTLY_INST));
}

} // namespace

ErrorAbstractClass::ErrorAbstractClass(const Value& object) : ErrorMessage(staticClass()) {
    describeNotInstantiable(*this, object, CODE_ABSTRACT_CLASS, ErrorPartAction::VERB_IS_ABSTRACT);
}

ErrorSingleton::ErrorSingleton(const Value& object) : ErrorMessage(staticClass()) {
    describeNotInstantiable(*this, object, CODE_SINGLETON_CLASS, ErrorPartAction::VERB_IMPLEMENTS_SINGLETON);
}

ErrorMethodIncompatibleParameters::ErrorMethodIncompatibleParameters(const Value& object,
                                                                     std::string methodName)
    : ErrorMessage(staticClass()) {
    type = TYPE_INTERNAL;
    code = CODE_INCOMPATIBLE_PARAMETERS;
    subject = classSubject(object);
    action = std::make_shared<ErrorPartAction>(ErrorPartAction::VERB_HAS, ErrorPartAction::COMP_METHOD);
    prop = std::make_shared<ErrorPartProperties>();
    // Follows the complement directly, giving `has a method named "m"`.
    prop->name = std::move(methodName);
    add = std::make_shared<ErrorPartAdditional>(std::string(ErrorPartAdditional::INC_PARAMS));
}

ErrorParamDependency::ErrorParamDependency(const Value& object, const Value& neededParameter,
                                           const Value& parameterBeingSet)
    : ErrorMessage(staticClass()) {
    type = TYPE_INTERNAL;
    code = CODE_PARAM_DEPENDENCY;
    // Values fill the markers from left to right, so their order must match the template: the
    // type, the parameter needed first, then the one being set. The template has no final dot
    // because msg() adds it.
    error_msg =
        MarkerReplacer().replace(TEMPLATE, {ErrorPart::typeName(object), neededParameter, parameterBeingSet});
}

ErrorNoChildNamed::ErrorNoChildNamed(const Value& container, std::string childName, bool object_name,
                                     bool on_frame)
    : ErrorMessage(staticClass()) {
    // Must run before the lines below, since it creates the `prop` they write to.
    describeMissingChild(*this, container, object_name, on_frame);
    code = CODE_NO_CHILD_NAMED;
    prop->name = std::move(childName);
}

ErrorNoChildType::ErrorNoChildType(const Value& container, const ClassInfo& childType, bool object_name,
                                   bool on_frame)
    : ErrorMessage(staticClass()) {
    describeMissingChild(*this, container, object_name, on_frame);
    code = CODE_NO_CHILD_TYPE;
    // Only the address is kept, so the class info must outlive this message.
    prop->type = &childType;
}

ErrorNoChildNamedType::ErrorNoChildNamedType(const Value& container, std::string childName,
                                             const ClassInfo& childType, bool object_name, bool on_frame)
    : ErrorNoChildNamed(container, std::move(childName), object_name, on_frame) {
    // The base constructor has already set code 100 and the child's name. The code is replaced by
    // 102, while the name stays and is joined by the type.
    code = CODE_NO_CHILD_NAMED_TYPE;
    prop->type = &childType;
}

ErrorInvalidLocation::ErrorInvalidLocation(const DisplayObject& object) : ErrorMessage(staticClass()) {
    type = TYPE_DESIGN;
    code = CODE_INVALID_LOCATION;
    const Container* parent = object.parent();
    // A null value still takes up its marker. Leaving it out would move the later values one
    // marker to the left and leave a % in the text.
    const Value parentType = parent ? Value(parent->classInfo().qualifiedName) : Value(nullptr);
    const Value parentName = parent ? Value(parent->name()) : Value(nullptr);
    error_msg =
        MarkerReplacer().replace(TEMPLATE, {object.classInfo().qualifiedName, parentType, parentName});
}

} // namespace tav::fw
