/*
 * Turns a reward summary into the list of items a reveal starts from, and answers which items come
 * out of a given one. Init stores the summary and runs Build, which sets the walk bound first,
 * because root and path searches follow parent links no further than that. Build then fills both
 * lists in one pass and calls OnBuilt last. FollowUps searches the filled list, so it finds
 * nothing before a build.
 */
#include "game/battle_fx/rewards/reward_reveal_plan.h"

#include <string>

#include "game/backend/reward_summary.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_model_item.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"

namespace {

// The summary's kinds in the order the reveal lists them: equipment, chests, bundles, currencies,
// fighter items, cards, catalog items, fighters. Packs only name the chest.
template <class Visit>
void ForEachListed(const RewardSummary& summary, Visit&& visit) {
    for (const auto& item : summary.Equipment) visit(RewardItem::Of(item));
    for (const auto& item : summary.Chests) visit(RewardItem::Of(item));
    for (const auto& item : summary.Bundles) visit(RewardItem::Of(item));
    for (const auto& item : summary.Currencies) visit(RewardItem::Of(item));
    for (const auto& item : summary.FighterItems) visit(RewardItem::Of(item));
    for (const auto& item : summary.Cards) visit(RewardItem::Of(item));
    for (const auto& item : summary.CatalogItems) visit(RewardItem::Of(item));
    for (const auto& item : summary.Fighters) visit(RewardItem::Of(item));
}

}  // namespace

void RewardRevealPlan::Init(std::shared_ptr<const RewardSummary> summary, std::function<void()> onBuilt) {
    MaxRarity = 0;
    Summary = std::move(summary);
    OnBuilt = std::move(onBuilt);
    Build();
}

void RewardRevealPlan::Build() {
    TopLevelItems.clear();
    AllItems.clear();
    std::size_t listed = 0;
    if (Summary) ForEachListed(*Summary, [&listed](const RewardItem&) { ++listed; });
    // The count is taken before filtering, so it includes dropped items: 3 listed records give a
    // bound of 11 steps, enough for an item with up to 10 ancestors.
    walkBound_ = listed + kUnlistedOriginDepth;
    if (Summary) {
        ForEachListed(*Summary, [this](RewardItem item) {
            if (item.IsEmpty() || item.IsStarterCard()) return;
            if (item.Rarity() > MaxRarity) MaxRarity = item.Rarity();
            AllItems.push_back(item);
            AddTopLevel(item);
        });
    }
    if (OnBuilt) OnBuilt();
}


// With links A to B to A the loop uses up its bound and returns the item it was given, not the
// place where it stopped, so the result does not depend on the bound.
RewardItem RewardRevealPlan::WalkToRoot(const RewardItem& item, bool& reached) const {
    RewardItem current = item;
    for (std::size_t step = 0, bound = walkBound_; step < bound; ++step) {
        RewardItem parent = current.Parent();
        if (parent.IsEmpty()) {
            reached = true;
            return current;
        }
        current = std::move(parent);
    }
    reached = false;
    return item;
}

RewardItem RewardRevealPlan::GetRoot(const RewardItem& item) const {
    bool reached = false;
    return WalkToRoot(item, reached);
}

void RewardRevealPlan::AddTopLevel(const RewardItem& item) {
    if (!item.HasParent()) {
        TopLevelItems.push_back(item);
        return;
    }
    const RewardItem root = GetRoot(item);
    // The root may be an item the summary does not list; a second child of it finds the id already
    // there and adds nothing.
    if (IsNotListed(root, TopLevelItems)) TopLevelItems.push_back(root);
}

bool RewardRevealPlan::IsNotListed(const RewardItem& item, const Items& list) {
    const std::string id = item.Id();
    for (const RewardItem& entry : list) {
        if (entry.Id() == id) return false;
    }
    return true;
}

bool RewardRevealPlan::ReachesRoot(const RewardItem& item) const {
    bool reached = false;
    WalkToRoot(item, reached);
    return reached;
}

RewardItem RewardRevealPlan::ChildOnPathTo(const RewardItem& item, const RewardItem& target) const {
    // An item whose links never end is its own root: it follows from nothing.
    if (!ReachesRoot(item)) return {};
    const std::string targetId = target.Id();
    RewardItem current = item;
    for (std::size_t step = 0, bound = walkBound_; step < bound; ++step) {
        RewardItem parent = current.Parent();
        // Nothing follows from itself: a walk that starts at the target ends here at once, as does
        // one that reaches a root without meeting the target.
        if (parent.IsEmpty() || current.Id() == targetId) return {};
        if (parent.Id() == targetId) return current;
        current = std::move(parent);
    }
    return {};
}

RewardRevealPlan::Items RewardRevealPlan::FollowUps(const RewardItem& target) const {
    Items found;
    for (const RewardItem& entry : AllItems) {
        RewardItem child = ChildOnPathTo(entry, target);
        // With links C to B to A and only C listed, FollowUps(A) still gives B; if B is listed
        // too, it is found again and the id check leaves it out.
        if (!child.IsEmpty() && IsNotListed(child, found)) found.push_back(std::move(child));
    }
    return found;
}
