#pragma once
// A movie button that takes its click handler from the unit it sits in.
#include "framework/buttons/MovieButton.h"

namespace tav::fw {

class Unit;

/// Its click callbacks run in this order: the click sound, its own clickFunction, functions set later in
/// the order set (one its unit set by instance name at construction, then the unit's handler for it,
/// added at each creation). A smart button outside every unit ends the program when it is created
/// (ErrorInvalidLocation).
class SmartButton : public MovieButton {
    TAV_CLASS(SmartButton, tav::fw::MovieButton, "framework.buttons.smart")

  public:
    SmartButton() = default;
    /// The unit found at the last creation, or null.
    Unit* unit() const { return _unit; }

  protected:
    void construct() override;
    void create() override;
    /// The button's own click behaviour: empty here, for subclasses.
    virtual void clickFunction(Args args) { (void)args; }

  private:
    void runClickFunction(Args args) { clickFunction(args); }
    Unit* _unit = nullptr;
};

} // namespace tav::fw
