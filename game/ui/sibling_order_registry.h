#pragma once

// Keeps the children of each parent that carry an ordering component in ascending order of that
// component's sort value, and moves their sibling indices to match. The sort value is read through a
// function, so panels (by their sort order) and dialogs (by their priority) share the rule.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

class SiblingOrderRegistry {
public:
    // The object's sort value, or none when it has no ordering component.
    using SortValue = std::function<std::optional<int>(const platform::GameObject&)>;

    explicit SiblingOrderRegistry(SortValue sortValue) : sortValue_(std::move(sortValue)) {}

    // Ignored without a parent, without a sort value or when listed already. Otherwise the object goes
    // before the first listed sibling whose value is greater or equal, else last.
    void Insert(platform::GameObject& object);
    void Remove(const platform::GameObject& object);
    std::size_t listedUnder(const platform::Transform& parent) const;

private:
    SortValue sortValue_;
    std::map<const platform::Transform*, std::vector<platform::Ref<platform::GameObject>>> lists_;
};
