/*
 * Enters the tutorial's behaviour-tree actions, conditions and components in the type registry,
 * each under a text name with chosen members as named fields. RegisterTutorialTaskTypes is the
 * entry: it sees to the sequencer types, registers the shared bases, then the concrete tasks
 * through the Action and Condition helpers, and last the components. The helpers fix the base and
 * the record type and return the builder, so fields are chained onto the call.
 */
#include "game/screens/tutorial/tutorial_task_types.h"

#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/screens/fighters/leave_battle_action.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/tutorial/battle_control_tasks.h"
#include "game/screens/tutorial/battle_tutorial_tasks.h"
#include "game/screens/tutorial/motion_value_condition.h"
#include "game/screens/tutorial/tutorial_card_step_action.h"
#include "game/screens/tutorial/tutorial_fighter_focus.h"
#include "game/screens/tutorial/tutorial_focus_action.h"
#include "game/screens/tutorial/tutorial_focus_card_action.h"
#include "game/screens/tutorial/tutorial_pointer_popup.h"
#include "game/screens/tutorial/tutorial_tree_host.h"
#include "game/ui/tasks/show_view_task.h"
#include "platform/anim/animation_curve.h"
#include "platform/bt/action_task.h"
#include "platform/bt/condition_task.h"
#include "platform/core/type_registry.h"

namespace {

using platform::bt::ActionTask;
using platform::bt::ConditionTask;

// Base is the direct parent, while the record type stays ActionTask however deep the parent lies:
// TutorialFocusCardAction has TutorialFocusAction as its base and is still recorded as an
// ActionTask. The name is passed as text, so renaming the C++ class leaves the registered name as
// it was.
template <class T, class Base>
platform::TypeBuilder<T> Action(platform::TypeRegistry& registry, const char* name) {
    // The template keyword is needed because the builder's type depends on T; without it the angle
    // brackets would not parse as template arguments.
    return registry.add<T>(name).template base<Base>().template recordAs<ActionTask>();
}

// Conditions take no Base parameter: ConditionTask is both their parent and their record type.
template <class T>
platform::TypeBuilder<T> Condition(platform::TypeRegistry& registry, const char* name) {
    return registry.add<T>(name).template base<ConditionTask>().template recordAs<ConditionTask>();
}

// The parents that several tasks below share. A field listed here is not listed again on the
// derived types, so a new shared member needs one entry only.
void RegisterBases(platform::TypeRegistry& registry) {
    // Field names repeat the member's spelling, including its case, as with the lower-case
    // reportOnStop. The text is separate from the member, so a rename in C++ has to consider both.
    registry.add<GameActionTaskBase>("GameActionTaskBase")
        .base<ActionTask>()
        .field("reportOnStop", &GameActionTaskBase::reportOnStop);
    // Everything a pointing step has in common: its target, the popup with its texts, and the
    // angle and offsets of arrow and box. This type and GameActionTaskBase are registered as
    // parents only, without a record type.
    registry.add<TutorialActionBase>("TutorialActionBase")
        .base<GameActionTaskBase>()
        .field("TargetName", &TutorialActionBase::TargetName)
        .field("PrimaryText", &TutorialActionBase::PrimaryText)
        .field("SecondaryText", &TutorialActionBase::SecondaryText)
        .field("PopupPrefabName", &TutorialActionBase::PopupPrefabName)
        .field("ArrowAngle", &TutorialActionBase::ArrowAngle)
        .field("ArrowOffsetX", &TutorialActionBase::ArrowOffsetX)
        .field("ArrowOffsetY", &TutorialActionBase::ArrowOffsetY)
        .field("BoxOffsetX", &TutorialActionBase::BoxOffsetX)
        .field("BoxOffsetY", &TutorialActionBase::BoxOffsetY)
        .field("Delay", &TutorialActionBase::Delay)
        .field("ShowArrow", &TutorialActionBase::ShowArrow)
        .field("HideScale", &TutorialActionBase::HideScale);
    // Unlike the two bases above, this one is also recorded as an ActionTask. It is written out in
    // full rather than through Action, though the chain of calls is the same.
    registry.add<BattleActionCountTask>("BattleActionCountTask")
        .base<GameActionTaskBase>()
        .recordAs<ActionTask>()
        .field("ActionKinds", &BattleActionCountTask::ActionKinds)
        .field("AllowedKinds", &BattleActionCountTask::AllowedKinds)
        .field("CounterDialogName", &BattleActionCountTask::CounterDialogName)
        .field("RequiredCount", &BattleActionCountTask::RequiredCount)
        .field("CpuActionSetB", &BattleActionCountTask::CpuActionSetB)
        .field("CpuActionSetA", &BattleActionCountTask::CpuActionSetA);
}

}  // namespace

// Finding Keyframe is taken as the sign that the whole set of sequencer types is registered
// already, so they are not added a second time.
void RegisterTutorialTaskTypes(platform::TypeRegistry& registry) {
    // The cutscene step instantiates sequencer documents.
    if (!registry.find<platform::Keyframe>()) RegisterSequencerTypes(registry);
    // Runs before the tasks below, so that each shared parent is registered by the time a derived
    // type names it as its base.
    RegisterBases(registry);
    // Focus steps.
    Action<TutorialFocusAction, TutorialActionBase>(registry, "TutorialFocusAction");
    // The only step here whose parent is itself a concrete step.
    Action<TutorialFocusCardAction, TutorialFocusAction>(registry, "TutorialFocusCardAction");
    Action<TutorialCardStepAction, TutorialActionBase>(registry, "TutorialCardStepAction");
    Action<TutorialDamagedFighterAction, TutorialActionBase>(registry, "TutorialDamagedFighterAction");
    Action<TutorialRarityFighterAction, TutorialActionBase>(registry, "TutorialRarityFighterAction")
        .field("Rarity", &TutorialRarityFighterAction::Rarity);
    // Rarity is listed here as well because this type derives straight from TutorialActionBase,
    // not from TutorialRarityFighterAction, and so shares nothing with that entry.
    Action<TutorialFighterItemAction, TutorialActionBase>(registry, "TutorialFighterItemAction")
        .field("Rarity", &TutorialFighterItemAction::Rarity)
        .field("ListIndex", &TutorialFighterItemAction::ListIndex)
        .field("Conditions", &TutorialFighterItemAction::Conditions)
        .field("ItemName", &TutorialFighterItemAction::ItemName);
    // As a condition it has ConditionTask for its parent, so the target and popup fields of
    // TutorialActionBase do not apply to it.
    Condition<TutorialTabSelectedCondition>(registry, "TutorialTabSelectedCondition")
        .field("TabIndex", &TutorialTabSelectedCondition::TabIndex);
    Condition<TutorialTeamDamagedCondition>(registry, "TutorialTeamDamagedCondition")
        .field("CheckKnockedOut", &TutorialTeamDamagedCondition::CheckKnockedOut);
    // Battle tasks.
    Action<BattleAutoPlayAction, GameActionTaskBase>(registry, "BattleAutoPlayAction")
        .field("Duration", &BattleAutoPlayAction::Duration);
    // Adds no field of its own; what it counts is set through the fields of BattleActionCountTask.
    Action<StatusFlagCountTask, BattleActionCountTask>(registry, "StatusFlagCountTask");
    // These three come on top of the BattleActionCountTask fields.
    Action<StatusFlagEdgeTask, BattleActionCountTask>(registry, "StatusFlagEdgeTask")
        .field("PlayerFlagIndex", &StatusFlagEdgeTask::PlayerFlagIndex)
        .field("OpponentFlagIndex", &StatusFlagEdgeTask::OpponentFlagIndex)
        .field("RequireOpponentFlag", &StatusFlagEdgeTask::RequireOpponentFlag);
    // Derives from GameActionTaskBase, not TutorialActionBase, so it has no target or pointer.
    Action<PlayCutsceneAction, GameActionTaskBase>(registry, "PlayCutsceneAction")
        .field("CutscenePath", &PlayCutsceneAction::CutscenePath)
        .field("ShowVersusPanelAfter", &PlayCutsceneAction::ShowVersusPanelAfter)
        .field("OverlayDialogName", &PlayCutsceneAction::OverlayDialogName);
    Action<GrantFighterTicketAction, GameActionTaskBase>(registry, "GrantFighterTicketAction")
        .field("FighterId", &GrantFighterTicketAction::FighterId);
    // The step that starts the scripted tutorial fight.
    Action<ScriptedBattleTask, GameActionTaskBase>(registry, "ScriptedBattleTask")
        .field("playerFighterId", &ScriptedBattleTask::playerFighterId)
        .field("opponentFighterId", &ScriptedBattleTask::opponentFighterId)
        .field("playerDeckPreset", &ScriptedBattleTask::playerDeckPreset)
        .field("opponentDeckPreset", &ScriptedBattleTask::opponentDeckPreset)
        .field("playerExtraPreset", &ScriptedBattleTask::playerExtraPreset)
        .field("cpuActionSet", &ScriptedBattleTask::cpuActionSet)
        .field("cpuManagementGroup", &ScriptedBattleTask::cpuManagementGroup);
    // The way back to the menu once the tutorial fight is over.
    Action<LeaveBattleAction, GameActionTaskBase>(registry, "LeaveBattleAction");
    Action<ShowViewTask, GameActionTaskBase>(registry, "ShowViewTask")
        .field("ViewName", &ShowViewTask::ViewName)
        .field("HideOthers", &ShowViewTask::HideOthers);
    // Battle control.
    Action<PlayerSwitchAction, GameActionTaskBase>(registry, "PlayerSwitchAction");
    Action<BattleSpeedAction, GameActionTaskBase>(registry, "BattleSpeedAction")
        .field("Speed", &BattleSpeedAction::Speed);
    Condition<TeamReadyCondition>(registry, "TeamReadyCondition").field("Mode", &TeamReadyCondition::Mode);
    Condition<BattleStoppedCondition>(registry, "BattleStoppedCondition");
    // Mode is this class's own member, separate from the Mode of TeamReadyCondition, so the two
    // entries can change independently.
    Condition<MotionValueCondition>(registry, "MotionValueCondition")
        .field("Mode", &MotionValueCondition::Mode)
        .field("Threshold", &MotionValueCondition::Threshold);
    // The components of the tutorial's documents: the pointer popup and the tree host.
    registry.add<TutorialPointerPopup>("TutorialPointerPopup")
        .base<platform::Behaviour>()
        .field("PrimaryText", &TutorialPointerPopup::PrimaryText)
        .field("SecondaryText", &TutorialPointerPopup::SecondaryText)
        .field("Box", &TutorialPointerPopup::Box)
        .field("Arrow", &TutorialPointerPopup::Arrow)
        .field("ReferenceResolution", &TutorialPointerPopup::ReferenceResolution);
    registry.add<TutorialPopupButton>("TutorialPopupButton")
        .base<platform::Behaviour>()
        .field("Button", &TutorialPopupButton::Button);
    // An empty DoneFlag means the tree is neither skipped nor remembered as done, an empty
    // StartPanel means it waits for no panel, and a MatchMode below 0 means it needs no match.
    registry.add<TutorialTreeHost>("TutorialTreeHost")
        .base<BaseBehaviour>()
        .field("TreePath", &TutorialTreeHost::TreePath)
        .field("DoneFlag", &TutorialTreeHost::DoneFlag)
        .field("StartPanel", &TutorialTreeHost::StartPanel)
        .field("MatchMode", &TutorialTreeHost::MatchMode);
}
