#pragma once
// An entity that stands for a zone of the game and tells the components inside it which zone that is.
#include "framework/entity/Entity.h"
#include "framework/events/child_event/ChildEvent.h"

#include <string>

namespace tav::fw {

/// Answers the zone queries that components inside it send up (a bubbling ChildEvent CHILD with a
/// TYPE_QUERY parameter): it calls the query's call_back with a TYPE_ANSWER parameter carrying its
/// `game_zone`. The event goes on, so every zoned ancestor answers, the nearest first.
class ZonedEntity : public Entity {
    TAV_CLASS(ZonedEntity, tav::fw::Entity, "framework.entity")

  public:
    ZonedEntity() = default;

  protected:
    void construct() override;
    virtual void handlerChildEvent(ChildEvent& event);

    /// The zone this entity stands for (set by a subclass or as a component parameter).
    std::string game_zone;

  private:
    void onChildEvent(ChildEvent& event) { handlerChildEvent(event); }
};

} // namespace tav::fw
