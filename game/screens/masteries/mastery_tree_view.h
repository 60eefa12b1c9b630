#pragma once
// The mastery tree of a fighter as tier rows: one node view per tree node, linked along the tree and
// filed into the row of its depth, and each row telling whether the fighter may take a node there.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/list_group_item_view.h"
#include "game/ui/node_map_data.h"
#include "game/ui/ui_scroll_list_view.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"

class MasteryDefinition;
class MasteryTreeView;
class NodeTreeService;
class OwnedUnitModel;

namespace platform {
class Behaviour;
class Button;
class GameObject;
class Text;
}  // namespace platform

// A mastery definition as the data of a list item.
class MasteryNodeData : public platform::ScriptableObject, public NodeMapData {
public:
    static platform::Ref<MasteryNodeData> Create(MasteryDefinition* node);

    MasteryDefinition* Node = nullptr;

    int NodeLevel() const override;
    std::vector<platform::Ref<platform::Object>> LinkedNodeData() const override { return {}; }
};

// A connector drawn from a node view to one of its children.
class MasteryConnector : public BaseBehaviour {
public:
    platform::Ref<ListGroupItemView> Target;
};

class MasteryNodeView : public ListGroupItemView {
public:
    static constexpr int kKindCount = 3;

    platform::Ref<MasteryTreeView> Owner;
    platform::Ref<platform::Behaviour> NormalBackground;
    platform::Ref<platform::Behaviour> SelectedBackground;
    std::array<platform::Ref<platform::Behaviour>, kKindCount> SelectedCenters;
    std::array<platform::Ref<platform::Behaviour>, kKindCount> UnselectedCenters;
    platform::Ref<platform::Component> RankBadge;
    platform::Ref<platform::Text> RankText;

    // The item's data as a definition; null for other data.
    MasteryDefinition* Node() const;
    const platform::Ref<MasteryTreeView>& get_Owner() const { return Owner; }
    void set_Owner(platform::Ref<MasteryTreeView> owner) { Owner = std::move(owner); }

    // The rank badge from the fighter's held mastery, then down the children; a connector from the
    // parent to this view is shown once both ends are held (and never hidden here).
    using ListGroupItemView::Refresh;
    void Refresh(const OwnedUnitModel& fighter, MasteryNodeView* parentView);
    void SetHighlight(bool selected);
};

class MasteryTierRowView : public BaseBehaviour {
public:
    using NodeViewList = std::vector<platform::Ref<MasteryNodeView>>;
    static constexpr int kKindCount = MasteryNodeView::kKindCount;

    platform::Ref<platform::Button> Button;
    NodeViewList NodeViews;
    // The page adds its handler beside what is there.
    MulticastDelegate<const NodeViewList&> RowClicked;
    bool IsAvailable = false;
    platform::Ref<platform::Behaviour> AvailableBackground;
    platform::Ref<platform::Behaviour> UpcomingBackground;
    platform::Ref<platform::Behaviour> LockedBackground;
    std::array<platform::Ref<platform::Behaviour>, kKindCount> UnlockedCenters;
    // Called A, B and C by the layout.
    std::array<platform::Ref<platform::Behaviour>, 3> LockedCenters;
    platform::Ref<platform::Component> RankBadge;
    platform::Ref<platform::Text> RankText;

    // The depth of the first node view's node; -1 without one.
    int get_Tier() const;
    bool get_IsAvailable() const { return IsAvailable; }
    void set_IsAvailable(bool available) { IsAvailable = available; }

    void OnClicked();
    void Refresh(const OwnedUnitModel& fighter);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t clickListener_ = 0;
};

class MasteryTreeView : public UIScrollListView<MasteryNodeView> {
public:
    using NodeCallback = std::function<void(MasteryNodeView* view)>;

    NodeCallback NodeClicked;
    platform::Ref<platform::GameObject> ItemContainer;
    std::vector<platform::Ref<MasteryTierRowView>> TierRows;

    const NodeCallback& get_NodeClicked() const { return NodeClicked; }
    void set_NodeClicked(NodeCallback callback) { NodeClicked = std::move(callback); }
    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return fighter_; }

    // Camera and scene reference from the view stack and the overlay, one item per tree node, filed
    // into the rows and linked along the tree.
    void Init();
    void SetUnit(std::shared_ptr<OwnedUnitModel> fighter);
    void LinkNodes();
    void FileIntoRows();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ItemAdded(MasteryNodeView& node) override;
    void CleanUp() override;
    void FocusItem(MasteryNodeView& node) override { (void)node; }

private:
    void OnItem(MasteryNodeView& node);

    NodeTreeService* service_ = nullptr;
    std::shared_ptr<OwnedUnitModel> fighter_;
    std::uint64_t itemListener_ = 0;
};
