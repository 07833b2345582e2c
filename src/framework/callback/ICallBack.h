#pragma once
// The face of every component that takes named callbacks.
#include "framework/core/Value.h"

namespace tav::fw {

/// Accepts callbacks by type. A callback argument is one function or a list of functions (nested lists
/// allowed); a type is a text. Components forward both operations to a CallBackManager of their own.
class ICallBack {
  public:
    virtual ~ICallBack() = default;
    virtual void addCB(const Value& type, const Value& callback, const Value& info = nullptr,
                       bool lock = false) = 0;
    virtual void removeCB(const Value& type, const Value& callback = nullptr) = 0;
};

} // namespace tav::fw
