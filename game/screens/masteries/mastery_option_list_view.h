#pragma once
// The options of one mastery group: each shows its texts, whether the fighter holds it and at which
// rank, and one of buy, upgrade and switch under the group's lock.
#include <functional>
#include <memory>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class MasteryDefinition;
class MasteryNodeView;
class OwnedUnitModel;

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class MasteryOptionItemView : public ListItemView {
public:
    platform::Ref<platform::GameObject> SelectedGroup;
    platform::Ref<platform::Text> SelectedLabel;
    platform::Ref<platform::Text> SelectedValue;
    platform::Ref<platform::GameObject> UnselectedGroup;
    platform::Ref<platform::Text> UnselectedLabel;
    platform::Ref<platform::Text> UnselectedValue;
    platform::Ref<platform::Text> RankText;
    platform::Ref<platform::Component> HeldMarker;
    platform::Ref<platform::Component> NotHeldMarker;
    platform::Ref<platform::Button> BuyButton;
    platform::Ref<platform::Button> UpgradeButton;
    platform::Ref<platform::Button> SwitchButton;

    // The option; null for other data.
    MasteryDefinition* Node() const;
    // The option's first parent: the group.
    MasteryDefinition* GroupNode() const;

    void OnDataChanged() override;
    void OnSelectedChanged(bool selected) override;
    // Binds the buttons to the list's handlers, dropping the ones of the previous refresh.
    void BindButtons(std::function<void()> onBuy, std::function<void()> onSwitch);

protected:
    void OnDestroy() override;

private:
    void UnbindButtons();

    std::uint64_t buyListener_ = 0;
    std::uint64_t upgradeListener_ = 0;
    std::uint64_t switchListener_ = 0;
};

class MasteryOptionListView : public UIListView<MasteryOptionItemView> {
public:
    using OptionCallback = std::function<void(MasteryOptionItemView* item)>;

    OptionCallback OptionSelected;
    OptionCallback BuyRequested;
    OptionCallback SwitchRequested;
    platform::Ref<MasteryNodeView> GroupView;
    platform::Ref<MasteryOptionItemView> SelectedOption;
    std::shared_ptr<OwnedUnitModel> Fighter;

    void Setup() override;
    void ShowOptions(platform::Ref<MasteryNodeView> groupView, std::shared_ptr<OwnedUnitModel> fighter);
    void Refresh();
    void Select(MasteryOptionItemView* item);
    void OnBuyClicked(MasteryOptionItemView& item);
    void OnSwitchClicked(MasteryOptionItemView& item);

protected:
    void OnDestroy() override;
    void BuildFinished() override { Refresh(); }

private:
    void OnItem(MasteryOptionItemView& item) { Select(&item); }
    void DestroyData(std::vector<platform::Ref<platform::Object>>& data);

    // The data objects of the current fill, destroyed with the next one.
    std::vector<platform::Ref<platform::Object>> data_;
};
