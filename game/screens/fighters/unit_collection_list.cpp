/*
 * Builds the fighter collection and keeps it current. Setup hooks the class switches; turning one
 * on stores its class and calls Rebuild, which gathers three groups, sorts each and joins them
 * into one list. The list base receives plain pointers to the entries while entries_ owns them.
 * The switches are locked for the length of a build and released by its completion callback.
 * RefreshItems redraws the existing items without regrouping them.
 */
#include "game/screens/fighters/unit_collection_list.h"

#include <algorithm>
#include <set>

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_item_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/unit_collection_entry.h"
#include "game/ui/animated_panel.h"
#include "platform/core/text_format.h"

namespace {

int RarityOf(const UnitCollectionEntry& entry) { return entry.Unit ? entry.Unit->get_Rarity() : 0; }

// Held over required; a requirement of none counts as complete rather than dividing by zero.
float ProgressOf(const UnitCollectionEntry& entry) {
    if (!entry.FighterItem) return 0.0f;
    const auto& unlock = entry.FighterItem->get_UnlockRequirement();
    const int required = unlock ? unlock->RequiredCount : 0;
    if (required <= 0) return 1.0f;
    // Not capped at 1: 3 held of 10 gives 0.3, and 12 of 10 gives 1.2, which sorts ahead of an
    // exactly complete item.
    return static_cast<float>(entry.FighterItem->GetAmount()) / static_cast<float>(required);
}

}  // namespace

UnitCollectionList::UnitCollectionList() = default;
UnitCollectionList::~UnitCollectionList() = default;

// Resolved at each call, so a Source set later takes effect at the next rebuild. The caller checks
// the result for null.
UserDataStore* UnitCollectionList::store() const { return Source ? Source : ApiService::Instance().get_UserData(); }

void UnitCollectionList::Setup() {
    UIListView<UnitCollectionItemView>::Setup();
    if (ItemTemplate) SetTemplate(ItemTemplate);
    if (!FilterRoot) return;
    // Setup may run again; dropping the earlier listeners first keeps one switch from starting
    // several rebuilds.
    Unsubscribe();
    FilterSwitches.clear();
    for (const platform::Ref<ToggleSwitch>& toggleSwitch : FilterRoot->GetComponentsInChildren<ToggleSwitch>()) {
        FilterSwitches.push_back(toggleSwitch);
        toggleSwitch->Init();
        if (!toggleSwitch->Switch) continue;
        platform::Ref<UnitCollectionList> self(this);
        const int value = toggleSwitch->Value;
        const auto id = toggleSwitch->Switch->AddListener([self, value](bool on) {
            // The switch being turned off also reports here and is ignored, as is choosing the
            // current class again, so one change of class asks for one rebuild.
            if (!self || !on || value == self->ClassFilter) return;
            self->ClassFilter = value;
            self->Rebuild(value);
        });
        listeners_.emplace_back(toggleSwitch->Switch, id);
    }
}

void UnitCollectionList::Unsubscribe() {
    for (const auto& [toggle, id] : listeners_) {
        if (toggle) toggle->RemoveListener(id);
    }
    listeners_.clear();
}

void UnitCollectionList::OnDestroy() {
    UIListView<UnitCollectionItemView>::OnDestroy();
    Unsubscribe();
}

// A null definition does not match, so callers can pass one unchecked.
bool UnitCollectionList::Matches(const FighterDefinition* definition, int classFilter) const {
    return definition && definition->IsPlayable &&
           (classFilter == kAllClasses || static_cast<int>(definition->FighterClass) == classFilter);
}

void UnitCollectionList::Rebuild(int classFilter) {
    // The items are bound to the entries: a build under way keeps them.
    if (Building()) return;
    // Rebuild ignores calls during a build, so a class chosen meanwhile would not be listed; the
    // switches stay locked until the callback at the end.
    SetTogglesInteractable(false);
    std::vector<std::unique_ptr<UnitCollectionEntry>> owned;
    std::vector<std::unique_ptr<UnitCollectionEntry>> withItems;
    std::vector<std::unique_ptr<UnitCollectionEntry>> previews;
    // Fighter ids of the first two groups; the previews are the matching fighters whose ids are
    // not in it.
    std::set<int> listed;
    if (UserDataStore* data = store()) {
        for (std::size_t i = 0; i < data->Units.get_Count(); ++i) {
            const std::shared_ptr<OwnedUnitModel>& unit = data->Units[i];
            if (!unit || !Matches(unit->get_Definition().get(), classFilter)) continue;
            // Entered without an item; the next loop adds one if the player holds it.
            owned.push_back(std::make_unique<UnitCollectionEntry>(unit, nullptr));
            listed.insert(unit->get_FighterId());
        }
        for (std::size_t i = 0; i < data->FighterItems.get_Count(); ++i) {
            const std::shared_ptr<FighterItemModel>& item = data->FighterItems[i];
            const std::shared_ptr<OwnedUnitModel> fighter = item ? item->get_Fighter() : nullptr;
            if (!fighter || !Matches(fighter->get_Definition().get(), classFilter)) continue;
            // An item whose fighter is already in the owned group completes that entry instead of
            // opening a second one.
            const auto holder = std::find_if(owned.begin(), owned.end(), [&fighter](const auto& entry) {
                return entry->Unit->get_FighterId() == fighter->get_FighterId();
            });
            if (holder != owned.end()) {
                (*holder)->FighterItem = item;
            } else {
                withItems.push_back(std::make_unique<UnitCollectionEntry>(fighter, item));
                listed.insert(fighter->get_FighterId());
            }
        }
    }
    // Fighters of the item group are left out too, so that no fighter is listed twice.
    for (const auto& [id, definition] : MasterDataStore::Instance().Fighters) {
        if (listed.contains(id) || !Matches(definition.get(), classFilter)) continue;
        previews.push_back(std::make_unique<UnitCollectionEntry>(
            std::make_shared<OwnedUnitModel>(definition, OwnedUnitModel::Preview), nullptr));
    }
    const auto byRarity = [](const auto& a, const auto& b) { return RarityOf(*a) > RarityOf(*b); };
    // The sorts are stable, so fighters that compare equal stay in the order in which they were
    // gathered.
    std::stable_sort(owned.begin(), owned.end(), byRarity);
    // Closest to unlocking comes first and rarity only breaks ties: 8 of 10 (0.8) stands before 30
    // of 50 (0.6) whatever their rarities.
    std::stable_sort(withItems.begin(), withItems.end(), [](const auto& a, const auto& b) {
        const float progressA = ProgressOf(*a);
        const float progressB = ProgressOf(*b);
        if (progressA != progressB) return progressA > progressB;
        return RarityOf(*a) > RarityOf(*b);
    });
    std::stable_sort(previews.begin(), previews.end(), byRarity);

    entries_.clear();
    DataList data;
    for (auto* group : {&owned, &withItems, &previews}) {
        for (std::unique_ptr<UnitCollectionEntry>& entry : *group) {
            // The pointer is taken before the move. Moving the owner does not move the entry
            // itself, so the pointer stays valid for as long as entries_ holds it.
            data.emplace_back(entry.get());
            entries_.push_back(std::move(entry));
        }
    }
    platform::Ref<UnitCollectionList> self(this);
    SetItems(data, nullptr, 0, true, [self] {
        if (self) self->SetTogglesInteractable(true);
    });
}

void UnitCollectionList::SetTogglesInteractable(bool interactable) {
    for (const platform::Ref<ToggleSwitch>& toggleSwitch : FilterSwitches) {
        if (toggleSwitch && toggleSwitch->Switch) toggleSwitch->Switch->setInteractable(interactable);
    }
}

void UnitCollectionList::ResetToggles() {
    for (const platform::Ref<ToggleSwitch>& toggleSwitch : FilterSwitches) {
        // Leaves on just the switch for all classes. ClassFilter is not touched here; in this
        // class it changes through the switch listener.
        if (toggleSwitch && toggleSwitch->Switch) toggleSwitch->Switch->setIsOn(toggleSwitch->Value == kAllClasses);
    }
}

void UnitCollectionList::RefreshItems() {
    for (const platform::Ref<UnitCollectionItemView>& item : Items()) item->RefreshEntry();
}

void UnitCollectionList::SetTab(int tab) {
    // Coming back to this tab redraws the items before the panel plays, so they show current
    // holdings. The panel gets false for this tab and true for another.
    if (tab == OwnTab) RefreshItems();
    if (Panel) Panel->Play(tab != OwnTab);
}

void UnitCollectionList::NameItem(UnitCollectionItemView& item) {
    const UnitCollectionEntry* entry = item.get_Entry();
    const OwnedUnitModel* unit = entry ? entry->Unit.get() : nullptr;
    // Without a unit or its definition the item keeps the name it has.
    if (!unit || !unit->get_Definition()) return;
    item.gameObject().setName(
        platform::Format(FighterNames::kCollectionItemName, {unit->get_Definition()->Key, unit->get_Rarity()}));
}
