#pragma once
// The smaller panels of the mastery page: the tier panel that takes a row's node views into its
// slots, the held-masteries panel with its lists and counts by kind, and the pip and row spawners.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/ui/list_item_view.h"
#include "game/screens/menu/pip_row.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/color.h"

class AnimatedPanel;
class MasteryDefinition;
class MasteryNodeView;
class OwnedMastery;
class OwnedUnitModel;
class UnitDetailView;
class Wallet;

namespace platform {
class Behaviour;
class GameObject;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace platform

// A held mastery as the data of a list item.
class HeldMasteryData : public platform::ScriptableObject {
public:
    static platform::Ref<HeldMasteryData> Create(std::shared_ptr<OwnedMastery> mastery);
    std::shared_ptr<OwnedMastery> Mastery;
};

class HeldMasteryItemView : public ListItemView {
public:
    platform::Ref<platform::Text> GroupNameText;
    platform::Ref<platform::Text> GroupValueText;
    platform::Ref<platform::Text> GroupDescriptionText;
    platform::Ref<platform::Text> NodeValueText;
    platform::Ref<platform::Text> NodeDescriptionText;
    platform::Ref<platform::Text> RankText;
    platform::Ref<platform::Text> MaxRankText;

    std::shared_ptr<OwnedMastery> Mastery() const;
    void OnDataChanged() override { Refresh(); }
    void Refresh() override;
};

class HeldMasteryListView : public UIListView<HeldMasteryItemView> {
public:
    platform::Ref<platform::Object> Tag;
    // A fill while the list still builds is dropped, as the list base drops it.
    void SetItems(const std::vector<std::shared_ptr<OwnedMastery>>& masteries);

protected:
    void OnDestroy() override;

private:
    // The data objects of the current fill, destroyed with the next one.
    std::vector<platform::Ref<HeldMasteryData>> data_;
};

class HeldMasteriesPanel : public BaseBehaviour {
public:
    static constexpr int kKindCount = 3;

    bool IsOpen = false;
    std::shared_ptr<OwnedUnitModel> Fighter;
    platform::Ref<AnimatedPanel> Panel;
    platform::Ref<HeldMasteryListView> ListA;
    platform::Ref<HeldMasteryListView> ListB;
    platform::Ref<HeldMasteryItemView> DetailItem;
    std::array<platform::Ref<platform::Text>, kKindCount> CountTexts;

    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return Fighter; }
    void set_Fighter(std::shared_ptr<OwnedUnitModel> fighter) { Fighter = std::move(fighter); }
    // The held masteries that follow held masteries (a node under two held parents once per parent).
    std::vector<std::shared_ptr<OwnedMastery>> FollowUps(const MasteryDefinition* selectedNode) const;
    void Toggle();
    void Refresh(const MasteryDefinition* selectedNode);

protected:
    void OnDestroy() override;

private:
    platform::Ref<HeldMasteryData> detailData_;
};

class MasteryTierPanel : public BaseBehaviour {
public:
    using TransformList = std::vector<platform::Ref<platform::Transform>>;

    MulticastDelegate<const TransformList&> SlotsReleased;
    MulticastDelegate<> Closed;
    std::vector<platform::Ref<platform::GameObject>> Slots;
    platform::Ref<UnitDetailView> DetailView;
    platform::Ref<HeldMasteriesPanel> HeldPanel;
    platform::Ref<platform::GameObject> RarityNotice;
    platform::Ref<platform::GameObject> TierNotice;
    platform::Ref<PipRow> RequiredRarityStars;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> DescriptionText;
    platform::Ref<platform::Text> ValueText;
    // Given to the detail view's lock graphic while the tier is locked.
    platform::Color LockedLook{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Ref<platform::Graphic> LockGraphic;
    platform::Ref<platform::Behaviour> LockOverlay;
    platform::Ref<platform::Text> SkillPointText;

    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return fighter_; }
    void set_Fighter(std::shared_ptr<OwnedUnitModel> fighter);
    void SetUnit(std::shared_ptr<OwnedUnitModel> fighter);
    void ShowTier(const std::vector<platform::Ref<MasteryNodeView>>& nodeViews);
    void ReleaseSlots();
    void RaiseClosed() { Closed.Invoke(); }
    static void ShowFilteredListPanel();
    void RefreshSkillPoints();

private:
    void BindFighter();

    std::shared_ptr<OwnedUnitModel> fighter_;
    Wallet* wallet_ = nullptr;
    platform::Color unlockedLook_{1.0f, 1.0f, 1.0f, 1.0f};
};

class HeldMasterySummaryRow : public BaseBehaviour {
public:
    platform::Ref<platform::Text> ValueText;
    platform::Ref<platform::Behaviour> ImageA;
    platform::Ref<platform::Behaviour> ImageB;
    platform::Ref<platform::Behaviour> ImageC;
    platform::Ref<platform::Behaviour> GeneralIcon;
    std::vector<platform::Ref<platform::Behaviour>> SecondaryIcons;
    // Indexed by fighter class; at least as many as the secondary icons.
    std::vector<platform::Ref<platform::Behaviour>> ClassIcons;

    void Show(const OwnedMastery& held, int fighterClass);
};

// One row per tier of a page of tiers, the highest tier first.
class HeldMasterySummaryView : public BaseBehaviour {
public:
    std::vector<platform::Ref<HeldMasterySummaryRow>> Rows;
    void Show(const OwnedUnitModel& fighter, int page, int tiersPerPage);
};

class MasteryRankPip : public BaseBehaviour {
public:
    std::vector<platform::Ref<platform::Behaviour>> Behaviours;
    std::string LitSprite;
    std::string UnlitSprite;
    platform::Ref<platform::Image> Image;

    void SetLit(bool lit);
};

class MasteryRankPips : public PipRow {
public:
    std::vector<platform::Ref<MasteryRankPip>> RankPips;
    // Pip i is lit when i <= count; the row's own pips are left alone.
    void SetCount(int count) override;
};

class PrefabRowSpawner : public BaseBehaviour {
public:
    platform::Ref<platform::Component> Template;
    platform::Ref<platform::Transform> Parent;
    // count + 1 copies under the parent; a negative count makes none.
    void Spawn(int count);
};
