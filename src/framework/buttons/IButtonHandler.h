#pragma once
// The face of a component that hands out click handlers to the smart buttons inside it (units do).
#include "framework/core/Value.h"

namespace tav::fw {

class BaseButton;

class IButtonHandler {
  public:
    virtual ~IButtonHandler() = default;
    /// The click handler for the button, or an empty function.
    virtual Function getHandler(BaseButton& button) = 0;
};

} // namespace tav::fw
