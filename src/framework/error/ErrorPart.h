#pragma once
// The pieces a composed error message is made of: who complains (subject), what it does or expects
// (action), what the expected thing is like (properties) and a closing remark (additional). Each part
// produces its text when the message is composed, so a frame number reads as it is at that moment.
#include "framework/core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tav {
class Clip;
}

namespace tav::fw {

/// The base of the parts: the separator and the quoting of names.
class ErrorPart : public Object {
    TAV_OBJECT_CLASS(ErrorPart, tav::fw::Object, "framework.error")

  public:
    static constexpr const char* SEP = " ";

    /// The part's text, composed now.
    virtual std::string text() const { return {}; }

    /// The name between double quotes.
    static std::string quote(std::string_view name);
    /// The fully qualified class name of what the value holds ("framework.error::ErrorMessage", "Number");
    /// a class value names the class itself; null and no value give "null".
    static std::string typeName(const Value& value);
};

/// Who complains: a lead word, the separator and a quoted name.
class ErrrorPartSubject : public ErrorPart {
    TAV_OBJECT_CLASS(ErrrorPartSubject, tav::fw::ErrorPart, "framework.error")

  public:
    ErrrorPartSubject() = default;
    ErrrorPartSubject(std::string leadWord, std::string subjectName)
        : lead(std::move(leadWord)), name(std::move(subjectName)) {}

    std::string text() const override;

    std::string lead;
    std::string name;

  protected:
    static std::string compose(std::string_view leadWord, std::string_view quotedName);
};

/// A subject named after an object: by its display name, its type, or as a class.
class EPSObjectClass : public ErrrorPartSubject {
    TAV_OBJECT_CLASS(EPSObjectClass, tav::fw::ErrrorPartSubject, "framework.error")

  public:
    explicit EPSObjectClass(Value subjectObject, bool isObject = true, bool byName = false)
        : is_object(isObject), object(std::move(subjectObject)), object_name(byName) {}

    /// "Object named" and the display name (a displayed object with object_name on), "Object of type" and
    /// the type (any other object), or "Class" and the type (is_object off).
    std::string text() const override;

    bool is_object = true;
    Value object;
    bool object_name = false;
};

/// What the subject does or expects: " " + verb, then " " + complement when there is one.
class ErrorPartAction : public ErrorPart {
    TAV_OBJECT_CLASS(ErrorPartAction, tav::fw::ErrorPart, "framework.error")

  public:
    static constexpr const char* VERB_EXPECTS = "expects";
    static constexpr const char* VERB_HAS = "has";
    static constexpr const char* VERB_IS_ABSTRACT = "is abstract";
    static constexpr const char* VERB_IMPLEMENTS_SINGLETON = "implements singleton";
    static constexpr const char* COMP_CHILD = "a child";
    static constexpr const char* COMP_METHOD = "a method";
    static constexpr const char* COMP_COMPONENT_PARAMETER = "a component parameter";

    ErrorPartAction() = default;
    explicit ErrorPartAction(std::string actionVerb, std::string complement = {})
        : verb(std::move(actionVerb)), comp(std::move(complement)) {}

    std::string text() const override;

    std::string verb;
    std::string comp; ///< empty: no complement
};

/// What the expected thing is like: its name, or a text its name contains, and its type.
class ErrorPartProperties : public ErrorPart {
    TAV_OBJECT_CLASS(ErrorPartProperties, tav::fw::ErrorPart, "framework.error")

  public:
    /// ` named "n"` or ` containing string "s" in its name`, then ` with type "T"`; every property after
    /// the first is preceded by " and".
    std::string text() const override;

    std::optional<std::string> name;
    std::optional<std::string> contained_name;
    const ClassInfo* type = nullptr;
};

/// A closing remark: a ready text, or the frame a clip is showing.
class ErrorPartAdditional : public ErrorPart {
    TAV_OBJECT_CLASS(ErrorPartAdditional, tav::fw::ErrorPart, "framework.error")

  public:
    static constexpr const char* INC_PARAMS = " that received incompatible parameters";
    static constexpr const char* CANNOT_DIRECTLY_INST = " and thus cannot be directly instantiated";
    static constexpr const char* INVALID_VALUE = " that has an invalid value";

    ErrorPartAdditional() = default;
    explicit ErrorPartAdditional(std::string text) : info(std::move(text)) {}
    explicit ErrorPartAdditional(std::shared_ptr<Clip> clip) : on_frame(std::move(clip)) {}

    /// `info` as it stands when set; otherwise " on frame " and the clip's current frame.
    std::string text() const override;

    std::string info; ///< empty: not set
    std::shared_ptr<Clip> on_frame;
};

} // namespace tav::fw
