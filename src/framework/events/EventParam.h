#pragma once
// The base of the framework's event parameter records.
#include "framework/core/Object.h"

#include <string>

namespace tav::fw {

/// A parameter record carried by a framework event; subclasses name their kinds in TYPE_ constants.
class EventParam : public Object {
    TAV_OBJECT_CLASS(EventParam, tav::fw::Object, "framework.events")

  public:
    explicit EventParam(std::string type_ = {}) : type(std::move(type_)) {}

    std::string type;
};

} // namespace tav::fw
