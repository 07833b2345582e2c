#pragma once
// A button with roll and click looks (frames 2 and 3, or scaling) that also takes roll-over and roll-out
// functions.
#include "framework/buttons/BaseButton.h"

namespace tav::fw {

class MovieButton : public BaseButton {
    TAV_CLASS(MovieButton, tav::fw::BaseButton, "framework.buttons")

  public:
    MovieButton() = default;

    /// Add the function as a roll-over (roll-out) callback: it receives the button and the mouse event.
    void set_roll_over_function(const Function& function);
    void set_roll_out_function(const Function& function);

  protected:
    void construct() override;
};

} // namespace tav::fw
