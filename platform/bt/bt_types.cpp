/*
 * Registers GraphOwner with Behaviour as its base; a repeated call finds it and changes nothing.
 */
#include "platform/bt/bt_types.h"

#include "platform/bt/graph_owner.h"
#include "platform/core/type_registry.h"

namespace platform::bt {

void RegisterBtTypes(TypeRegistry& registry) {
    if (registry.find<GraphOwner>()) return;
    registry.add<GraphOwner>("GraphOwner").base<Behaviour>();
}

}  // namespace platform::bt
