/*
 * Overrides the smart button's click hook, trying the gateway first and logging only on a false
 * answer.
 */
#include "framework/buttons/smart/LogoButton.h"

#include "framework/log/Logger.h"
#include "framework/units/Unit.h"
#include "promo/Network.h"

namespace tav::fw {

void LogoButton::clickFunction(Args) {
    if (!promo::Network::singleton().outgoing(LOGO_ZONE))
        Logger::logClick(_button_func->zone(), Unit::LOGO_NAME);
}

} // namespace tav::fw
