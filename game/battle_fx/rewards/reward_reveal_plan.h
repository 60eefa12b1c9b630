#pragma once
// The order in which a reveal brings out a summary's items: one top-level entry per group of items
// that share a root, each followed by the items that came out of it. Items are compared by id, never
// by identity. Parent links come from server records, so every walk along them is bounded: an item on
// a cycle is its own root.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/reward_item.h"

class RewardSummary;

class RewardRevealPlan {
public:
    using Items = std::vector<RewardItem>;

    void Init(std::shared_ptr<const RewardSummary> summary, std::function<void()> onBuilt);
    void Build();

    // The target's direct children (by id) that lead to at least one listed item, in the order in which
    // the first such item was listed.
    Items FollowUps(const RewardItem& target) const;
    RewardItem GetRoot(const RewardItem& item) const;
    void AddTopLevel(const RewardItem& item);
    // The item on the way from `item` up to `target` whose parent is the target; empty when none.
    RewardItem ChildOnPathTo(const RewardItem& item, const RewardItem& target) const;
    static bool IsNotListed(const RewardItem& item, const Items& list);
    // True when the item's parent links end at an item without a parent within the walk bound.
    bool ReachesRoot(const RewardItem& item) const;

    const std::shared_ptr<const RewardSummary>& get_Summary() const { return Summary; }
    const Items& get_TopLevelItems() const { return TopLevelItems; }
    const Items& get_Items() const { return AllItems; }
    int get_MaxRarity() const { return MaxRarity; }

    // Steps a parent walk may take: every listed item once, and origins that are not listed.
    static constexpr std::size_t kUnlistedOriginDepth = 8;

    std::shared_ptr<const RewardSummary> Summary;
    std::function<void()> OnBuilt;
    Items TopLevelItems;
    Items AllItems;
    int MaxRarity = 0;

private:
    // The root of the item's links, or the item itself when they do not end within the bound.
    RewardItem WalkToRoot(const RewardItem& item, bool& reached) const;

    std::size_t walkBound_ = kUnlistedOriginDepth;
};
