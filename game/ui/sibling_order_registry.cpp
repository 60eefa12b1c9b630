/*
 * Keeps one sorted list per parent and gives a newly inserted object the sibling index that equals
 * its place in that list.
 */
#include "game/ui/sibling_order_registry.h"

#include <algorithm>

void SiblingOrderRegistry::Insert(platform::GameObject& object) {
    const platform::Transform* parent = object.transform().parent();
    const std::optional<int> value = sortValue_(object);
    if (!parent || !value) return;
    auto& list = lists_[parent];
    // Empty references go first, so they don't count towards the index and the search below can
    // dereference each entry.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    if (std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &object; })) return;
    // With 10, 20 and 30 listed, a new 20 stops at the old 20 and gets index 1.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
        return sortValue_(*entry).value_or(0) >= *value;
    });
    const int index = static_cast<int>(at - list.begin());
    list.insert(at, platform::Ref<platform::GameObject>(&object));
    object.transform().SetSiblingIndex(index);
}

// Searches the lists of all parents, so an object that has since moved to another parent is still
// found.
void SiblingOrderRegistry::Remove(const platform::GameObject& object) {
    for (auto it = lists_.begin(); it != lists_.end();) {
        std::erase_if(it->second, [&](const auto& entry) { return !entry || entry.get() == &object; });
        it = it->second.empty() ? lists_.erase(it) : std::next(it);
    }
}

std::size_t SiblingOrderRegistry::listedUnder(const platform::Transform& parent) const {
    const auto found = lists_.find(&parent);
    return found == lists_.end() ? 0 : found->second.size();
}
