#pragma once
// A composed fatal error: a type, a code and a body built from parts or given ready-made. The concrete
// errors (Errors.h) fill it in; GameError::throwError writes it and ends the program.
#include "framework/error/ErrorPart.h"

#include <memory>
#include <string>

namespace tav::fw {

/// The base of every error message. It is abstract: making a plain ErrorMessage is itself fatal
/// (ErrorAbstractClass). Subclasses pass their own class up, since a base constructor cannot see it.
class ErrorMessage : public Object {
    TAV_OBJECT_CLASS(ErrorMessage, tav::fw::Object, "framework.error")

  public:
    static constexpr const char* TYPE_INTERNAL = "Internal"; ///< a component was called wrongly
    static constexpr const char* TYPE_DESIGN = "Design";     ///< the layout placed in the editor is wrong

    static constexpr unsigned CODE_ABSTRACT_CLASS = 1;
    static constexpr unsigned CODE_SINGLETON_CLASS = 2;
    static constexpr unsigned CODE_INCOMPATIBLE_PARAMETERS = 3;
    static constexpr unsigned CODE_TRANS_INVALID_PARAMETER = 4;
    static constexpr unsigned CODE_PARAM_DEPENDENCY = 5;
    static constexpr unsigned CODE_NO_CHILD_NAMED = 100;
    static constexpr unsigned CODE_NO_CHILD_TYPE = 101;
    static constexpr unsigned CODE_NO_CHILD_NAMED_TYPE = 102;
    static constexpr unsigned CODE_INVALID_COMPOENENT_PARAMETER = 103;
    static constexpr unsigned CODE_UNIT_INVALID_COMPOENENT_PARAMETER = 104;
    static constexpr unsigned CODE_NO_CHILD_CONTAINING_NAME = 105;
    static constexpr unsigned CODE_NO_CHILD_CONTAINING_NAME_TYPE = 106;
    static constexpr unsigned CODE_INVALID_LOCATION = 107;

    /// Fatal: the class is abstract.
    ErrorMessage();

    /// The whole message: ">>> Error [Type: T] [Code: C] " then the body and ".". The body is
    /// `error_msg` when it is not empty, otherwise the texts of the parts that are set, in order.
    std::string msg() const;

    std::string type;
    unsigned code = 0;
    std::shared_ptr<ErrrorPartSubject> subject;
    std::shared_ptr<ErrorPartAction> action;
    std::shared_ptr<ErrorPartProperties> prop;
    std::shared_ptr<ErrorPartAdditional> add;
    std::string error_msg;

  protected:
    /// For subclasses: `concreteClass` is the class being made, checked against this abstract one.
    explicit ErrorMessage(const ClassInfo& concreteClass);
};

} // namespace tav::fw
