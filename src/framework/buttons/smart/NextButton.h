#pragma once
// A smart button that clicks once and gets its unit's next handler.
#include "framework/buttons/smart/SmartButton.h"

namespace tav::fw {

class NextButton : public SmartButton {
    TAV_CLASS(NextButton, tav::fw::SmartButton, "framework.buttons.smart")

  public:
    NextButton() = default;

  protected:
    void construct() override {
        SmartButton::construct();
        set_one_time(true);
    }
};

} // namespace tav::fw
