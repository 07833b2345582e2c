/*
 * Switches on the IFButton's roll-over and click states after the base has attached it, and
 * registers roll callbacks on that same IFButton, ignoring empty functions.
 */
#include "framework/buttons/MovieButton.h"

namespace tav::fw {

void MovieButton::construct() {
    BaseButton::construct();
    _button_func->set_roll_over_state_active(true);
    _button_func->set_click_state_active(true);
}

void MovieButton::set_roll_over_function(const Function& function) {
    if (function) _button_func->addCB(IFButton::CB_TYPE_ROLL_OVER, function);
}

void MovieButton::set_roll_out_function(const Function& function) {
    if (function) _button_func->addCB(IFButton::CB_TYPE_ROLL_OUT, function);
}

} // namespace tav::fw
