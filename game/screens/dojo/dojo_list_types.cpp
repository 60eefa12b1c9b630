/*
 * Describes the dojo's list views, their items, the team pickers and the picker host to a type
 * registry, field by field under fixed names. RegisterDojoListTypes is the entry point: it adds
 * the reward preview itself, then runs the RegisterType of the other classes, and a repeated call
 * on the same registry does nothing. The two pickers get their shared fields from one template,
 * while the two lists expose their item template through accessor functions instead of a member
 * pointer. The strings are separate from the member names, so renaming a member does not change
 * the name it is registered under.
 */
#include "game/screens/dojo/dojo_list_types.h"

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/screens/dojo/dojo_attack_team_picker.h"
#include "game/screens/dojo/dojo_defence_team_picker.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_opponent_item_view.h"
#include "game/screens/dojo/dojo_opponent_list_view.h"
#include "game/screens/fighters/team_power_view.h"
#include "game/ui/unit_list_view.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/screens/dojo/dojo_team_picker_host.h"
#include "game/screens/dojo/reward_tier_list_view.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// The picker's base fields, read as the derived picker's own: the base panel has no document type.
template <class Picker, class V>
V Picker::*PickerMember(V UnitPickerPanel::*member) {
    // A pointer to a base class member converts implicitly to a pointer to a member of the derived
    // class, so no cast is needed. A Picker that does not derive from UnitPickerPanel fails to
    // compile here.
    return member;
}

// Adds Picker with ViewController as its registered base and the shared panel fields listed as if
// they were its own. The builder is returned so that the caller can chain the picker's own fields
// onto the same type; a field added in this chain reaches both the attack and the defence picker.
template <class Picker>
platform::TypeBuilder<Picker> AddPicker(platform::TypeRegistry& registry, const char* name) {
    platform::TypeBuilder<Picker> builder = registry.add<Picker>(name);
    // The template keyword is required because the builder's type depends on Picker; without it
    // the angle bracket after base would be parsed as a comparison.
    builder.template base<ViewController>()
        .field("TeamList", PickerMember<Picker>(&UnitPickerPanel::TeamList))
        .field("OwnedList", PickerMember<Picker>(&UnitPickerPanel::OwnedList))
        .field("BorrowList", PickerMember<Picker>(&UnitPickerPanel::BorrowList))
        .field("BorrowTabButton", PickerMember<Picker>(&UnitPickerPanel::BorrowTabButton))
        .field("OwnTabButton", PickerMember<Picker>(&UnitPickerPanel::OwnTabButton))
        .field("TeamPower", PickerMember<Picker>(&UnitPickerPanel::TeamPower))
        .field("SelectionRoot", PickerMember<Picker>(&UnitPickerPanel::SelectionRoot))
        .field("TeamRoot", PickerMember<Picker>(&UnitPickerPanel::TeamRoot))
        .field("AllowBorrowing", PickerMember<Picker>(&UnitPickerPanel::AllowBorrowing))
        .field("SelectionPanel", PickerMember<Picker>(&UnitPickerPanel::SelectionPanel))
        .field("TeamPanel", PickerMember<Picker>(&UnitPickerPanel::TeamPanel));
    return builder;
}

}  // namespace

void DojoOpponentItemView::RegisterType(platform::TypeRegistry& registry) {
    // The common item base is added only when the registry does not have it yet, so an earlier
    // registration by another item type is not repeated. It is in place before the derived type
    // below names it as its base.
    if (!registry.find<OpponentItemViewBase>())
        registry.add<OpponentItemViewBase>("OpponentItemViewBase")
            .base<ListItemView>()
            .field("NameText", &OpponentItemViewBase::NameText);
    registry.add<DojoOpponentItemView>("DojoOpponentItemView")
        .base<OpponentItemViewBase>()
        .field("UnitItemTemplate", &DojoOpponentItemView::UnitItemTemplate)
        .field("RewardPreview", &DojoOpponentItemView::RewardPreview)
        .field("TeamContainer", &DojoOpponentItemView::TeamContainer)
        .field("GradeText", &DojoOpponentItemView::GradeText)
        .field("RankRewardIcon", &DojoOpponentItemView::RankRewardIcon)
        .field("ResumeButton", &DojoOpponentItemView::ResumeButton);
}

void RewardTierListView::RegisterType(platform::TypeRegistry& registry) {
    // The item type is registered together with its list, because the list's ItemTemplate property
    // below is a reference to it.
    registry.add<RewardTierItemView>("RewardTierItemView").base<ListItemView>().field("Icon", &RewardTierItemView::Icon);
    using ContentMember = platform::Ref<platform::Transform> RewardTierListView::*;
    // ContentParent is declared in UIListViewBase, so its address has that class's member type;
    // the cast makes it a member of RewardTierListView, the type being built. ItemTemplate is a
    // property because the list hands it out and takes it through Template and SetTemplate.
    registry.add<RewardTierListView>("RewardTierListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember>(&UIListViewBase::ContentParent))
        .property<platform::Ref<RewardTierItemView>>(
            "ItemTemplate", [](const RewardTierListView& list) { return list.Template(); },
            [](RewardTierListView& list, const platform::Ref<RewardTierItemView>& item) { list.SetTemplate(item); });
}

void DojoOpponentListView::RegisterType(platform::TypeRegistry& registry) {
    using ContentMember = platform::Ref<platform::Transform> DojoOpponentListView::*;
    // Follows the same pattern as the reward tier list, with the links to the list's surroundings
    // added. TeamList, TeamPower and RewardPreview are filled by Refresh, and FightSetup receives
    // the chosen opponent; the list tests each of these four before using it, so one may be left
    // unset.
    registry.add<DojoOpponentListView>("DojoOpponentListView")
        .base<BaseBehaviour>()
        .field("ContentParent", static_cast<ContentMember>(&UIListViewBase::ContentParent))
        .property<platform::Ref<DojoOpponentItemView>>(
            "ItemTemplate", [](const DojoOpponentListView& list) { return list.Template(); },
            [](DojoOpponentListView& list, const platform::Ref<DojoOpponentItemView>& item) { list.SetTemplate(item); })
        .field("TeamList", &DojoOpponentListView::TeamList)
        .field("FightSetup", &DojoOpponentListView::FightSetup)
        .field("TeamPower", &DojoOpponentListView::TeamPower)
        .field("RewardPreview", &DojoOpponentListView::RewardPreview);
}

void DojoAttackTeamPicker::RegisterType(platform::TypeRegistry& registry) {
    // The shared panel fields are already on the type when AddPicker returns, so only the fields
    // specific to attacking follow.
    AddPicker<DojoAttackTeamPicker>(registry, "DojoAttackTeamPicker")
        .field("RewardTierList", &DojoAttackTeamPicker::RewardTierList)
        .field("RewardPreview", &DojoAttackTeamPicker::RewardPreview)
        .field("NoTeamObject", &DojoAttackTeamPicker::NoTeamObject)
        .field("TeamObject", &DojoAttackTeamPicker::TeamObject)
        .field("ConfirmButton", &DojoAttackTeamPicker::ConfirmButton);
}

void DojoDefenceTeamPicker::RegisterType(platform::TypeRegistry& registry) {
    // The defence picker adds its gauges, markers, texts and claim controls to the same shared
    // panel fields.
    AddPicker<DojoDefenceTeamPicker>(registry, "DojoDefenceTeamPicker")
        .field("CurrentGauge", &DojoDefenceTeamPicker::CurrentGauge)
        .field("PendingGauge", &DojoDefenceTeamPicker::PendingGauge)
        .field("TotalGauge", &DojoDefenceTeamPicker::TotalGauge)
        .field("RewardIcon", &DojoDefenceTeamPicker::RewardIcon)
        .field("RewardIconCopy", &DojoDefenceTeamPicker::RewardIconCopy)
        .field("SelectionHint", &DojoDefenceTeamPicker::SelectionHint)
        .field("PendingMarker", &DojoDefenceTeamPicker::PendingMarker)
        .field("CurrentMarker", &DojoDefenceTeamPicker::CurrentMarker)
        .field("ClaimButton", &DojoDefenceTeamPicker::ClaimButton)
        .field("ClaimHint", &DojoDefenceTeamPicker::ClaimHint)
        .field("LevelText", &DojoDefenceTeamPicker::LevelText)
        .field("PendingText", &DojoDefenceTeamPicker::PendingText)
        .field("CurrentText", &DojoDefenceTeamPicker::CurrentText)
        .field("ClaimSequence", &DojoDefenceTeamPicker::ClaimSequence);
}

void DojoTeamPickerHost::RegisterType(platform::TypeRegistry& registry) {
    registry.add<DojoTeamPickerHost>("DojoTeamPickerHost")
        .base<BaseBehaviour>()
        .field("AttackPicker", &DojoTeamPickerHost::AttackPicker)
        .field("DefencePicker", &DojoTeamPickerHost::DefencePicker);
}

void RegisterDojoListTypes(platform::TypeRegistry& registry) {
    // The host is the last type added below, so finding it means that the whole set was registered
    // by an earlier call. Keep its registration last: if it came first, an interrupted run would
    // look complete to the next call.
    if (registry.find<DojoTeamPickerHost>()) return;
    registry.add<DojoRewardPreview>("DojoRewardPreview")
        .base<BaseBehaviour>()
        .field("Icon", &DojoRewardPreview::Icon)
        .field("Label", &DojoRewardPreview::Label)
        .field("Amount", &DojoRewardPreview::Amount);
    RewardTierListView::RegisterType(registry);
    // Adds the item type, and the item base if needed, ahead of the opponent list whose template
    // refers to it.
    DojoOpponentItemView::RegisterType(registry);
    DojoOpponentListView::RegisterType(registry);
    DojoAttackTeamPicker::RegisterType(registry);
    DojoDefenceTeamPicker::RegisterType(registry);
    DojoTeamPickerHost::RegisterType(registry);
}
