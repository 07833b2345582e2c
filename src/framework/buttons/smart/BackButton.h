#pragma once
// A smart button that clicks once and gets its unit's back handler.
#include "framework/buttons/smart/SmartButton.h"

namespace tav::fw {

class BackButton : public SmartButton {
    TAV_CLASS(BackButton, tav::fw::SmartButton, "framework.buttons.smart")

  public:
    BackButton() = default;

  protected:
    void construct() override {
        SmartButton::construct();
        set_one_time(true);
    }
};

} // namespace tav::fw
