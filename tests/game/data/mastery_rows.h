#pragma once
// A mastery definition as the mastery tests and benchmarks build them: a flat Power bonus of value 2,
// up to rank 3, enabled, named "m<id>".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/mastery_definition.h"

namespace mastery_rows {

inline std::shared_ptr<MasteryDefinition> Make(int id, const char* target, std::vector<int> prerequisites,
                                               int requiredRarity = 0, int cost = 100) {
    MasteryRow row;
    row.id = id;
    row.name = "m" + std::to_string(id);
    row.nodeKind = "Stat";
    row.target = target;
    row.stat = "Power";
    row.bonusKind = "Flat";
    row.value = 2;
    row.maxCount = 3;
    row.cost = cost;
    row.requiredRarity = requiredRarity;
    row.prerequisites = std::move(prerequisites);
    row.enabled = "true";
    return std::make_shared<MasteryDefinition>(row);
}

}  // namespace mastery_rows
