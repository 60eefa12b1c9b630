#pragma once
// The fighter collection's list: every playable fighter of one class (or all) in three groups, the
// fighters owned, those the player holds items for, and the rest as previews. A row of class switches
// chooses the class; the list slides in and out with its tab.
#include <memory>
#include <vector>

#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/menu/toggle_switch.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AnimatedPanel;
class FighterDefinition;
class UnitCollectionEntry;
class UserDataStore;

class UnitCollectionList : public UIListView<UnitCollectionItemView> {
public:
    static constexpr int kAllClasses = -1;

    UnitCollectionList();
    ~UnitCollectionList() override;

    // The item prefab; Setup makes it the list's template.
    platform::Ref<UnitCollectionItemView> ItemTemplate;
    platform::Ref<platform::GameObject> FilterRoot;
    std::vector<platform::Ref<ToggleSwitch>> FilterSwitches;
    int ClassFilter = kAllClasses;
    int OwnTab = 0;
    platform::Ref<AnimatedPanel> Panel;
    // The store the groups come from; the API service's when unset.
    UserDataStore* Source = nullptr;

    void Setup() override;
    virtual void Rebuild(int classFilter);
    void SetTogglesInteractable(bool interactable);
    void ResetToggles();
    void RefreshItems() override;
    void SetTab(int tab);
    static void NameItem(UnitCollectionItemView& item);
    // The entries of the last rebuild, in list order.
    const std::vector<std::unique_ptr<UnitCollectionEntry>>& get_Entries() const { return entries_; }

protected:
    void OnDestroy() override;
    void ItemAdded(UnitCollectionItemView& item) override { NameItem(item); }

private:
    bool Matches(const FighterDefinition* definition, int classFilter) const;
    UserDataStore* store() const;
    void Unsubscribe();

    std::vector<std::unique_ptr<UnitCollectionEntry>> entries_;
    std::vector<std::pair<platform::Ref<platform::Toggle>, platform::Toggle::ListenerId>> listeners_;
};
