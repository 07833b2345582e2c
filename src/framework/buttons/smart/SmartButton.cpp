/*
 * Registers click handlers in two stages: construct() adds the button's own, then create() finds
 * the enclosing unit and adds the unit's.
 */
#include "framework/buttons/smart/SmartButton.h"

#include "framework/error/Errors.h"
#include "framework/error/GameError.h"
#include "framework/units/Unit.h"
#include "framework/util/Util.h"

namespace tav::fw {

void SmartButton::construct() {
    MovieButton::construct();
    // The bound wrapper calls the virtual clickFunction(), so a subclass's override runs.
    set_click_function(Function::of(this, &SmartButton::runClickFunction, "clickFunction"));
}

void SmartButton::create() {
    MovieButton::create();
    _unit = static_cast<Unit*>(Util::getParentByType(*this, Unit::staticClass()));
    if (!_unit) GameError::throwError(ErrorInvalidLocation(*this));
    set_click_function(_unit->getHandler(*this));
}

} // namespace tav::fw
