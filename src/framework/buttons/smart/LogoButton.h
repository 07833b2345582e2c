#pragma once
// The portal logo: sends the player out through the link gateway, logging the click when the gateway
// answers false.
#include "framework/buttons/smart/SmartButton.h"

namespace tav::fw {

class LogoButton : public SmartButton {
    TAV_CLASS(LogoButton, tav::fw::SmartButton, "framework.buttons.smart")

  public:
    static constexpr const char* LOGO_ZONE = "logo_button";

    LogoButton() = default;

  protected:
    void clickFunction(Args args) override;
};

} // namespace tav::fw
