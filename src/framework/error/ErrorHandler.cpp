/*
 * Looks up required children and checks for abstract classes, handing a ready error object to
 * GameError::throwError when a check fails. That call does not return, so the code after a
 * failed-check line can rely on the check having passed.
 */
#include "framework/error/ErrorHandler.h"

#include "framework/error/Errors.h"
#include "framework/error/GameError.h"
#include "framework/util/Util.h"
#include "platform/display/Container.h"

namespace tav::fw {

namespace {
// Null both for a value without a display object and for one that is not a container; the lookups
// then find no child.
const Container* asContainer(const Value& v) {
    return v.isDisplay() ? v.display()->asContainer() : nullptr;
}
} // namespace

std::shared_ptr<DisplayObject> ErrorHandler::getChildByName(const Value& container, std::string_view name,
                                                            const ClassInfo* type, bool object_name,
                                                            bool on_frame) {
    const Container* owner = asContainer(container);
    DisplayObject* child = owner ? owner->getChildByName(name) : nullptr;
    if (!child) GameError::throwError(ErrorNoChildNamed(container, std::string(name), object_name, on_frame));
    if (type && !child->isInstanceOf(*type))
        GameError::throwError(
            ErrorNoChildNamedType(container, std::string(name), *type, object_name, on_frame));
    return child->shared_from_this();
}

void ErrorHandler::checkAbstract(const Value& object, const ClassInfo& abstractClass) {
    // A class value is compared as itself, another value by the class of what it holds. The test
    // is for the identical class, so subclasses pass.
    const ClassInfo* exact = object.isClass() ? object.classInfo() : object.classOf();
    if (exact == &abstractClass) GameError::throwError(ErrorAbstractClass(object));
}

std::shared_ptr<DisplayObject> ErrorHandler::getChildByType(const Value& container, const ClassInfo& type,
                                                            bool object_name, bool on_frame) {
    if (const Container* owner = asContainer(container))
        if (DisplayObject* child = Util::getChildType(*owner, type)) return child->shared_from_this();
    // Reached when there is no container as well as when no child matches.
    GameError::throwError(ErrorNoChildType(container, type, object_name, on_frame));
}

} // namespace tav::fw
