#pragma once
// The opponent page: the player's own opponents followed by candidates, each with its fighter, name and
// level; a candidate is added (into a free slot), an own opponent removed, and one more slot bought. The
// friend front (ServerApiFacade) does the server work and caches both lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_entry.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/list_item_view.h"
#include "game/ui/ui_group_element.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class AnimatedPanel;
class UiElementGroup;
class UnitDetailView;

// What a row is bound to.
class OpponentData : public platform::Object {
public:
    explicit OpponentData(std::shared_ptr<FriendEntry> entry) : Entry(std::move(entry)) {}
    std::shared_ptr<FriendEntry> Entry;
};

class OpponentItemView : public ListItemView {
public:
    using IdAction = std::function<void(const std::string&)>;

    std::shared_ptr<FriendEntry> Entry;
    platform::Ref<UnitDetailView> UnitView;
    IdAction AddAction;
    IdAction RemoveAction;
    platform::Ref<platform::Button> AddButton;
    platform::Ref<platform::Button> RemoveButton;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> LevelText;

    void OnDataChanged() override;
    void OnAddClicked();
    void OnRemoveClicked();

private:
    bool listening_ = false;
};

class OpponentListView : public UIListView<OpponentItemView>, public UiGroupElement {
public:
    std::function<void()> RefreshAction;
    int TabIndex = 0;
    platform::Ref<AnimatedPanel> Panel;
    // The row template, the prefab's field.
    platform::Ref<OpponentItemView> ItemTemplate;

    void OnTabChanged(int tab);

    void InitializeElement() override;
    void SetMode(int mode) override { mode_ = mode; }
    void SetAnchor(platform::RectTransform* anchor) override { (void)anchor; }
    AnimatedPanel* GetPanel() override { return Panel.get(); }

private:
    int mode_ = 0;
};

class OpponentPage : public BaseBehaviour {
public:
    platform::Ref<platform::Transform> Parent;
    platform::Ref<OpponentListView> ListPrefab;
    platform::Ref<OpponentListView> List;
    platform::Ref<UiElementGroup> Group;
    int TabIndex = 0;
    platform::Ref<AnimatedPanel> Panel;

    void Setup();
    void Refresh();
    void ApplyItemActions();
    void Add(const std::string& playerId);
    void Remove(const std::string& playerId);
    void BuySlot();
    void OnTabChanged(int tab);
    // For event wiring.
    void OnOpponentsChanged() { Refresh(); }
    void OnSlotsChanged() { Refresh(); }
    void OnPageShown() { Refresh(); }

protected:
    void Awake() override;

private:
    void Show(FriendEntry::List entries);
    std::vector<std::unique_ptr<OpponentData>> bound_;
};
