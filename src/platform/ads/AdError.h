#pragma once
// What an ad-network call throws when it cannot do what was asked (not supported, nothing to act on, busy).
#include <stdexcept>

namespace tav {

class AdError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace tav
