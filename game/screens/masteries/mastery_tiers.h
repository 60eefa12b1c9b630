#pragma once
// The tiers the mastery page works with. The tree service leaves an option's depth as it is, so an
// option's tier is read from its group (its first parent); a tree node's tier is its depth.
#include <algorithm>

#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/data/owned_unit_model.h"

namespace MasteryTiers {

inline int TierOf(const MasteryDefinition& node) {
    if (node.Target != MasteryTarget::Option) return node.Depth;
    return node.Parents.empty() ? node.Depth - 1 : node.Parents.front()->Depth;
}

// The fighter's highest held tier; -1 when it holds none.
inline int HighestHeld(const OwnedUnitModel& fighter) {
    int tier = -1;
    for (const auto& held : fighter.HeldMasteries()) {
        if (held && held->get_Definition()) tier = std::max(tier, TierOf(*held->get_Definition()));
    }
    return tier;
}

}  // namespace MasteryTiers
