#pragma once
// The parameters of a child event: a zone query and the answers to it.
#include "framework/core/Value.h"
#include "framework/events/EventParam.h"

namespace tav::fw {

class ChildEventParam : public EventParam {
    TAV_OBJECT_CLASS(ChildEventParam, tav::fw::EventParam, "framework.events.child_event")

  public:
    static constexpr const char* TYPE_QUERY = "TYPE_QUERY";
    static constexpr const char* TYPE_ANSWER = "TYPE_ANSWER";

    explicit ChildEventParam(std::string type_ = {}) : EventParam(std::move(type_)) {}

    /// The zone an answer reports.
    std::string zone;
    /// Receives each answer to a query: called with one value holding the answering ChildEventParam.
    Function call_back;
};

} // namespace tav::fw
