/*
 * Refuses direct construction of the base error and joins header and body into one line of text.
 */
#include "framework/error/ErrorMessage.h"

#include "framework/error/ErrorHandler.h"

namespace tav::fw {

ErrorMessage::ErrorMessage() : ErrorMessage(staticClass()) {}

ErrorMessage::ErrorMessage(const ClassInfo& concreteClass) {
    // ErrorAbstractClass hands up its own class, so raising it passes this check instead of
    // failing again without end.
    ErrorHandler::checkAbstract(Value(concreteClass), staticClass());
}

std::string ErrorMessage::msg() const {
    std::string out = ">>> Error ";
    out += "[Type: " + type + "] ";
    out += "[Code: " + std::to_string(code) + "] ";
    if (!error_msg.empty()) {
        out += error_msg;
    } else {
        if (subject) out += subject->text();
        if (action) out += action->text();
        if (prop) out += prop->text();
        if (add) out += add->text();
    }
    out += ".";
    return out;
}

} // namespace tav::fw
