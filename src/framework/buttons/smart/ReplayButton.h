#pragma once
// A smart button that clicks once and gets its unit's replay handler.
#include "framework/buttons/smart/SmartButton.h"

namespace tav::fw {

class ReplayButton : public SmartButton {
    TAV_CLASS(ReplayButton, tav::fw::SmartButton, "framework.buttons.smart")

  public:
    ReplayButton() = default;

  protected:
    void construct() override {
        SmartButton::construct();
        set_one_time(true);
    }
};

} // namespace tav::fw
