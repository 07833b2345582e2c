/*
 * Turns the parts of an error into text that can be appended one after another. The subject starts
 * without a space, while action, properties and the predefined remarks start with one, so the code
 * joining them adds no separators. Optional pieces that are not set add nothing.
 */
#include "framework/error/ErrorPart.h"

#include "platform/display/Clip.h"

namespace tav::fw {

std::string ErrorPart::quote(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    out += name;
    out += '"';
    return out;
}

std::string ErrorPart::typeName(const Value& value) {
    if (const ClassInfo* cls = value.classInfo()) return cls->qualifiedName;
    if (const ClassInfo* cls = value.classOf()) return cls->qualifiedName;
    return "null";
}

std::string ErrrorPartSubject::compose(std::string_view leadWord, std::string_view quotedName) {
    std::string out(leadWord);
    out += SEP;
    out += quotedName;
    return out;
}

std::string ErrrorPartSubject::text() const {
    return compose(lead, quote(name));
}

std::string EPSObjectClass::text() const {
    if (!is_object) return compose("Class", quote(typeName(object)));
    if (object_name && object.isDisplay()) return compose("Object named", quote(object.display()->name()));
    return compose("Object of type", quote(typeName(object)));
}

std::string ErrorPartAction::text() const {
    std::string out = SEP + verb;
    if (!comp.empty()) out += SEP + comp;
    return out;
}

std::string ErrorPartProperties::text() const {
    std::string out;
    bool first = true;
    // Puts the joiner before each property but the first: name b and type T give ` named "b" and
    // with type "T"`.
    auto next = [&] {
        if (!first) out += " and";
        first = false;
    };
    if (name) {
        next();
        out += " named " + quote(*name);
    } else if (contained_name) {
        // Used only when no exact name is set; with both set, the exact name wins and this one is
        // left out.
        next();
        out += " containing string " + quote(*contained_name) + " in its name";
    }
    if (type) {
        next();
        out += " with type " + quote(type->qualifiedName);
    }
    return out;
}

std::string ErrorPartAdditional::text() const {
    // A ready text hides the frame remark even when a clip is set.
    if (!info.empty()) return info;
    if (on_frame) return " on frame " + std::to_string(on_frame->currentFrame());
    return {};
}

} // namespace tav::fw
