/*
 * Listens for child events on the entity itself and replies to zone queries through the callback
 * each query carries.
 */
#include "framework/entity/ZonedEntity.h"

namespace tav::fw {

void ZonedEntity::construct() {
    Entity::construct();
    addEventListener(ChildEvent::CHILD, Listener::of(this, &ZonedEntity::onChildEvent), false, 0, true);
}

void ZonedEntity::handlerChildEvent(ChildEvent& event) {
    const auto& query = event.params;
    // Answers share this event class, so whatever is not a query is ignored.
    if (!query || query->type != ChildEventParam::TYPE_QUERY || !query->call_back) return;
    auto answer = std::make_shared<ChildEventParam>(ChildEventParam::TYPE_ANSWER);
    answer->zone = game_zone;
    query->call_back.call({Value(answer)});
}

} // namespace tav::fw
