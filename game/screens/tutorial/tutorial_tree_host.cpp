/*
 * Drives one tutorial tree through a small state machine that Update advances each frame. Waiting
 * holds until the panel and match conditions are met; CheckFlags then asks the server, and
 * OnFlagsLoaded settles on Done, on Waiting again, or on Begin, which loads and starts the tree.
 * While Running, the tree is ticked until Finish records its result. StopTree leads from Running
 * or Checking back to Waiting, while Finished, Failed and Done are kept.
 */
#include "game/screens/tutorial/tutorial_tree_host.h"

#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "game/backend/playfab/i_key_value_service.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"
#include "game/framework/type_name_key.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/tutorial/tutorial_action_base.h"
#include "game/screens/tutorial/tutorial_task_names.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "game/ui/ui_names.h"
#include "platform/bt/action_task.h"
#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/behaviour_tree.h"
#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"

namespace {

// The server's answer joins the flags known here rather than replacing them: an answer sent before the
// other tutorial's save landed must not undo the flag that save set. A set flag stays set, a value
// only known here stays; otherwise the server's copy holds.
void MergeFlags(ServerKeyValueStore& store, const std::string& text) {
    platform::bt::Blackboard* const flags = store.get_Blackboard().get();
    if (!flags) {
        store.OnValueLoaded(text);
        return;
    }
    // Copied before the load, as the server's text may change the variables being compared.
    const std::vector<platform::bt::Blackboard::Variable> known = flags->Variables();
    store.OnValueLoaded(text);
    for (const auto& variable : known) {
        const bool* const flag = std::get_if<bool>(&variable.value);
        // A flag true here and false on the server ends true; one false here and true on the
        // server stays true. A value that is not a bool is put back only when the server's copy
        // lacks it.
        if ((flag && *flag) || !flags->Find(variable.name)) flags->SetValue(variable.name, variable.value);
    }
}

}  // namespace

void TutorialTreeHost::OnActivated() {
    BaseBehaviour::OnActivated();
    MessageHub::AddListener<std::string>(UiNames::kPanelShown, onPanel_);
}

void TutorialTreeHost::OnDeactivated() {
    MessageHub::RemoveListener<std::string>(UiNames::kPanelShown, onPanel_);
    StopTree();
}

void TutorialTreeHost::OnDestroy() {
    StopTree();
    BaseBehaviour::OnDestroy();
}

// The panel is remembered until StopTree, so it may show before the required match runs.
void TutorialTreeHost::OnPanelShown(const std::string& name) {
    if (name == StartPanel) panelShown_ = true;
}

platform::bt::Blackboard* TutorialTreeHost::Flags() const {
    const ServerKeyValueStore* const store = ServerKeyValueStore::Instance();
    return store ? store->get_Blackboard().get() : nullptr;
}

bool TutorialTreeHost::FlagSet() const {
    const platform::bt::Blackboard* const flags = Flags();
    // A missing flag counts as not set, and so does a missing blackboard or an empty DoneFlag.
    return flags && !DoneFlag.empty() && flags->Get<bool>(DoneFlag).value_or(false);
}

bool TutorialTreeHost::MatchRuns() const {
    // No match is looked up here, so such a tree also runs outside battle and is not stopped for
    // want of a match.
    if (MatchMode < 0) return true;
    const GameManager* const manager = GameManager::get_Instance();
    const std::shared_ptr<BattlePlayerControllers> match = manager ? manager->get_PlayerControllers() : nullptr;
    return match && match->get_MatchMode() == MatchMode;
}

void TutorialTreeHost::Update() {
    switch (state_) {
        case State::Waiting:
            // A flag is never unset: once known set, the tree's start need not be waited for.
            if (FlagSet()) state_ = State::Done;
            else if ((StartPanel.empty() || panelShown_) && MatchRuns()) CheckFlags();
            return;
        case State::Running:
            // Tested before the tick, so the tasks are not ticked once their match is gone.
            if (!MatchRuns()) {
                StopTree();
                return;
            }
            tree_->Tick();
            // Follows the tick to catch the step it moved to, and precedes Finish, which clears
            // the step.
            WatchStep();
            if (tree_->status() == platform::bt::TaskStatus::Success) Finish(true);
            else if (tree_->status() == platform::bt::TaskStatus::Failure) Finish(false);
            return;
        case State::Checking:
        case State::Finished:
        case State::Failed:
        case State::Done:
            return;
    }
}

// Without a server store (or its service) nothing is remembered and nothing needs asking.
void TutorialTreeHost::CheckFlags() {
    ServerKeyValueStore* const store = ServerKeyValueStore::Instance();
    // A flag already set needs no read.
    if (!store || FlagSet() || !ServiceLocator::Find<IKeyValueService>()) {
        OnFlagsLoaded();
        return;
    }
    // Set before Fetch, because both callbacks ignore an answer that finds another state; an
    // answer given within the call would otherwise be lost.
    state_ = State::Checking;
    // Read only: a failed read leaves the flags as they were (the flags as far as they are known
    // decide), where the store's own load would empty the server copy.
    store->Fetch(WhileAlive(*this,
                            [this](const std::optional<std::string>& value) {
                                if (state_ != State::Checking) return;
                                if (ServerKeyValueStore* const answered = ServerKeyValueStore::Instance())
                                    MergeFlags(*answered, value.value_or(std::string()));
                                OnFlagsLoaded();
                            }),
                 WhileAlive(*this, [this](const std::string& error) {
                     if (state_ != State::Checking) return;
                     DebugLog::LogWarning(kFlagsUnread, error);
                     OnFlagsLoaded();
                 }));
}

// Reached from Waiting when no read is needed and from Checking after one, so each path out of
// here sets the state anew.
void TutorialTreeHost::OnFlagsLoaded() {
    if (FlagSet()) {
        state_ = State::Done;
        return;
    }
    // The match may have gone while the server answered.
    if (!MatchRuns()) {
        state_ = State::Waiting;
        return;
    }
    Begin();
}

void TutorialTreeHost::Begin() {
    treeName_ = TreePath;
    try {
        tree_ = platform::bt::BehaviourDocumentLoader::LoadTreeResource(TreePath);
    } catch (const std::exception& bad) {
        // Failed rather than Waiting, so that Update does not try the same load again every frame.
        DebugLog::LogError(kNoTree, TreePath, std::string(bad.what()));
        state_ = State::Failed;
        return;
    }
    // The path served as the name for the load error; the document's own name replaces it unless
    // empty.
    if (!tree_->name().empty()) treeName_ = tree_->name();
    if (!Flags()) DebugLog::LogWarning(kNoBlackboard, treeName_);
    // The agent is set before Start, since tasks may begin running inside that call.
    for (const auto& action : tree_->actions())
        if (auto* const task = dynamic_cast<GameActionTaskBase*>(action.get())) task->Agent = this;
    // Set before Start because StopTree stops the tree only in this state.
    state_ = State::Running;
    DebugLog::Log(kStarted, treeName_);
    tree_->Start();
    WatchStep();
}

// Takes the first running action in document order: if the first is idle and the second runs, the
// step is 2. It logs only when the number changes, so calling it every frame writes one line per
// step.
void TutorialTreeHost::WatchStep() {
    int step = 0;
    std::string name;
    const auto& actions = tree_->actions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]->isRunning()) continue;
        step = static_cast<int>(i) + 1;
        name = RuntimeTypeNameKey(*actions[i]);
        if (const auto* const focus = dynamic_cast<const TutorialActionBase*>(actions[i].get());
            focus && !focus->TargetName.empty())
            name += " " + focus->TargetName;
        break;
    }
    if (step == step_) return;
    step_ = step;
    stepName_ = name;
    if (step_ > 0) DebugLog::Log(kStep, treeName_, step_, stepName_);
}

void TutorialTreeHost::Finish(bool success) {
    step_ = 0;
    stepName_.clear();
    if (!success) {
        DebugLog::LogWarning(kTreeFailed, treeName_);
        state_ = State::Failed;
        return;
    }
    state_ = State::Finished;
    DebugLog::Log(kFinished, treeName_);
    platform::bt::Blackboard* const flags = Flags();
    if (!flags || DoneFlag.empty()) return;
    // The flag goes into the blackboard first, because the text saved next is the whole
    // blackboard.
    flags->SetValue(DoneFlag, true);
    if (ServerKeyValueStore* const store = ServerKeyValueStore::Instance()) store->Save(flags->Serialize());
}

// May be called repeatedly: OnDeactivated and OnDestroy both do, and the tree is stopped only
// while Running. Clearing panelShown_ means a host with a StartPanel waits for that panel to show
// again.
void TutorialTreeHost::StopTree() {
    if (tree_ && state_ == State::Running) tree_->Stop();
    if (state_ == State::Running || state_ == State::Checking) state_ = State::Waiting;
    panelShown_ = false;
    step_ = 0;
    stepName_.clear();
}

void TutorialTreeHost::AddGameTutorials(platform::GameObject& object) {
    // A boot run again keeps the hosts it made.
    if (object.GetComponent<TutorialTreeHost>()) return;
    // The fields are filled after AddComponent; OnActivated reads none of them. This host keeps
    // the default MatchMode and starts on its panel, while the battle host below has no panel and
    // starts on its match.
    const platform::Ref<TutorialTreeHost> home = object.AddComponent<TutorialTreeHost>();
    home->TreePath = TutorialTaskNames::kHomeTutorialTree;
    home->DoneFlag = TutorialTaskNames::kHomeTutorialFlag;
    home->StartPanel = TutorialTaskNames::kHomeTutorialPanel;
    const platform::Ref<TutorialTreeHost> battle = object.AddComponent<TutorialTreeHost>();
    battle->TreePath = TutorialTaskNames::kFirstBattleTree;
    battle->DoneFlag = TutorialTaskNames::kFirstBattleFlag;
    battle->MatchMode = ScriptedBattleTask::kScriptedMatch;
}
