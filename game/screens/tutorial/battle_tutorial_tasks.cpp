/*
 * Runs the timed, counted and scripted steps of the battle tutorial. Auto-play is switched on for
 * a set time; the count tasks narrow the player's input to chosen actions and poll on each update
 * until every listed kind has reached RequiredCount; the status-flag tasks reuse that loop but
 * look for a flag turning on. The cutscene step ends on a tap or on the sequence's finish, and the
 * ticket step shows a reward summary for one owned fighter. OnStop gives back input and auto-play
 * and destroys spawned objects, even when a step is cut short.
 */
#include "game/screens/tutorial/battle_tutorial_tasks.h"

#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/action_kind_table.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/match/match_names.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/tutorial/tutorial_match.h"
#include "game/services/sound_manager.h"
#include "game/ui/dialog_base.h"
#include "game/ui/gestures/screen_raycast_controller.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"

namespace {

// The game manager's match with a first entry; null, with the task's error line, otherwise.
BattlePlayerControllers* MatchFor(const char* task) {
    BattlePlayerControllers* const match = FindTutorialMatch();
    if (!match) DebugLog::LogError(TutorialTaskNames::kNoMatch, task);
    return match;
}

std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    // from_chars skips no spaces and takes no plus sign, and the end check rejects leftovers: "12"
    // gives 12, while "12a", " 12", an empty text and a number too large for int give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void ShowEmptyVersusPanel() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    stack->Show(MatchNames::kVersusPanel, true, [](platform::GameObject* panel) {
        if (!panel) return;
        if (const auto view = panel->GetComponent<UnitCompareView>())
            view->Show(nullptr, nullptr, false, nullptr);
    });
}

// --- auto-play ---

void BattleAutoPlayAction::OnExecute() {
    TimeLeft = Duration;
    match_ = MatchFor("BattleAutoPlayAction");
    if (!match_) EndAction(true);
}

void BattleAutoPlayAction::OnUpdate() {
    // Real seconds: a slowed battle does not stretch the demonstration.
    TimeLeft -= platform::Time::unscaledDeltaTime();
    // Set again on each update, so auto-play switched off elsewhere comes back while the time
    // runs.
    match_->set_AutoPlay(true);
    if (TimeLeft < 0.0f) {
        match_->set_AutoPlay(false);
        TimeLeft = -1.0f;
        EndAction(true);
    }
}

void BattleAutoPlayAction::OnStop() {
    GameActionTaskBase::OnStop();
    // Reached too when the step is stopped before its time is up; match_ is cleared only after
    // auto-play is off.
    if (match_) match_->set_AutoPlay(false);
    match_ = nullptr;
}

// --- action counts ---

BattlePlayerControllers* BattleActionCountTask::FindMatch() {
    // Ends the task itself when there is no match, so callers only have to return.
    match_ = MatchFor(Name());
    if (!match_) EndAction(true);
    return match_;
}

// Entry 0 is taken as the player and entry 1 as the opponent; either is null when the match lacks
// it.
BattlePlayerEntry* BattleActionCountTask::Player() const {
    return match_ && !match_->Entries.empty() ? match_->Entries[0].get() : nullptr;
}

BattlePlayerEntry* BattleActionCountTask::Opponent() const {
    return match_ && match_->Entries.size() > 1 ? match_->Entries[1].get() : nullptr;
}

void BattleActionCountTask::OnExecute() {
    completing_ = false;
    warnedFlag_ = false;
    if (!FindMatch()) return;
    counts_.assign(ActionKinds.size(), 0);
    if (!CounterDialogName.empty()) {
        if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
            stack->Open(CounterDialogName,
                        WhileAlive(life_, [this](DialogBase* dialog) { OnDialogOpened(dialog); }));
    }
    actionMask_ = 0;
    // Both lists feed the mask, but only ActionKinds sets remaining_: two of them with one allowed
    // kind let three kinds through and leave two to finish.
    for (const std::vector<int>* kinds : {&ActionKinds, &AllowedKinds}) {
        for (const int kind : *kinds) {
            // A tree naming a kind the table lacks would never end: it ends at once instead.
            if (kind < 0 || kind >= ActionKindTable::kKindCount) {
                DebugLog::LogError(TutorialTaskNames::kUnknownKind, Name(), kind);
                EndAction(true);
                return;
            }
            actionMask_ |= ActionKindTable::GetMask(kind);
        }
    }
    BattlePlayerEntry* const player = Player();
    player->set_ActionMaskMode(1);
    player->set_ActionMask(actionMask_);
    remaining_ = static_cast<int>(ActionKinds.size());
    if (BattlePlayerEntry* const opponent = Opponent())
        opponent->SetCpuActionSet(CpuActionSetA, CpuActionSetB);
}

void BattleActionCountTask::OnDialogOpened(DialogBase* dialog) {
    if (!dialog) return;
    // A counter arriving after the task stopped has no one to close it.
    if (!isRunning()) {
        platform::Object::Destroy(&dialog->gameObject());
        return;
    }
    counter_ = dialog->gameObject().GetComponent<ProgressCounterView>();
    if (!counter_) return;
    counter_->Target = RequiredCount;
    counter_->SetProgress(0);
    counter_->gameObject().SetActive(true);
}

void BattleActionCountTask::OnUpdate() {
    // Checked on each update before CountActions, which uses the player's entry without a null
    // test.
    if (!Player()) {
        DebugLog::LogError(TutorialTaskNames::kNoFirstEntry, Name());
        EndAction(true);
        return;
    }
    if (completing_) return;
    CountActions();
    if (remaining_ > 0) return;
    if (counter_) {
        // completing_ holds later updates back while the counter finishes; otherwise
        // PlayCompletion would be called again on each of them. The callback then ends the task.
        completing_ = true;
        counter_->PlayCompletion(WhileAlive(life_, [this] {
            if (isRunning()) EndAction(true);
        }));
    } else {
        EndAction(true);
    }
}

void BattleActionCountTask::CountActions() {
    BattlePlayerEntry* const player = Player();
    const BattleActionRecord* const record = player->get_CurrentAction();
    // Nothing is counted without a current action, not even a kind judged by the input word alone.
    if (!record || remaining_ <= 0) return;
    const std::int32_t input = player->get_LastInput();
    for (std::size_t i = 0; i < ActionKinds.size(); ++i) {
        if (!IsActionPerformed(ActionKinds[i], input, record)) continue;
        ++counts_[i];
        if (counter_) counter_->SetProgress(counts_[i]);
        // Equality, not at-least, so each kind lowers remaining_ once: with RequiredCount 3, the
        // third action lowers it and a fourth, done while other kinds are still open, does not.
        if (counts_[i] == RequiredCount) --remaining_;
    }
}

bool BattleActionCountTask::IsActionPerformed(int kind, std::int32_t inputWord,
                                              const BattleActionRecord* record) {
    // Battle kinds are read from the bits of the last input. Other kinds are matched by the
    // action's name, and only while its FrameCount is 0, so a long action is not counted again in
    // its later frames.
    if (ActionKindTable::IsBattleKind(kind)) return (inputWord & ActionKindTable::GetMask(kind)) != 0;
    return record && record->FrameCount == 0 && record->Name == ActionKindTable::GetLabel(kind);
}

bool BattleActionCountTask::ReadFlag(BattlePlayerEntry* entry, int index) {
    if (!entry || !entry->get_Proxy()) return false;
    const std::vector<bool>& flags = entry->get_Proxy()->GetStatusFlags();
    if (index >= 0 && static_cast<std::size_t>(index) < flags.size())
        return flags[static_cast<std::size_t>(index)];
    // A bad index would come up on every update, so it is logged once and warnedFlag_ mutes the
    // rest until the base OnExecute clears it.
    if (!warnedFlag_) {
        warnedFlag_ = true;
        DebugLog::LogWarning(TutorialTaskNames::kFlagOutside, Name(), index, static_cast<int>(flags.size()));
    }
    return false;
}

void BattleActionCountTask::OnStop() {
    GameActionTaskBase::OnStop();
    if (counter_) platform::Object::Destroy(&counter_->gameObject());
    counter_ = nullptr;
    // The player always gets the full input back.
    if (BattlePlayerEntry* const player = Player()) {
        player->set_ActionMaskMode(0);
        player->set_ActionMask(0);
    }
}

void StatusFlagCountTask::OnExecute() {
    // Cleared before counting starts, so a flag already set at the first count is taken as a rise.
    WasSet = false;
    BattleActionCountTask::OnExecute();
}

// Reports the flag's changes from off to on, whatever the kind: readings of off, on, on, off, on
// give two.
bool StatusFlagCountTask::IsActionPerformed(int, std::int32_t, const BattleActionRecord*) {
    const bool set = ReadFlag(Player(), kFlagIndex);
    const bool rising = set && !WasSet;
    WasSet = set;
    return rising;
}

void StatusFlagEdgeTask::OnExecute() {
    WasSet = false;
    // With no kinds, the base setup would leave remaining_ at 0 and the step would finish on its
    // first update. The path below asks for a single edge instead, and sets up no input mask or
    // counter dialog.
    if (!ActionKinds.empty()) {
        BattleActionCountTask::OnExecute();
        return;
    }
    if (!FindMatch()) return;
    if (BattlePlayerEntry* const opponent = Opponent())
        opponent->SetCpuActionSet(CpuActionSetA, CpuActionSetB);
    remaining_ = 1;
}

void StatusFlagEdgeTask::CountActions() {
    if (!ActionKinds.empty()) {
        BattleActionCountTask::CountActions();
        return;
    }
    if (remaining_ > 0 && IsActionPerformed(kEdgeKind, kEdgeInput, nullptr)) --remaining_;
}

bool StatusFlagEdgeTask::IsActionPerformed(int, std::int32_t, const BattleActionRecord*) {
    // While the opponent's flag is required and off, WasSet is left as it was. A player flag that
    // rises in that time, and is still on when the opponent's flag comes on, counts at that
    // moment.
    if (RequireOpponentFlag && !ReadFlag(Opponent(), OpponentFlagIndex)) return false;
    const bool set = ReadFlag(Player(), PlayerFlagIndex);
    const bool rising = set && !WasSet;
    WasSet = set;
    return rising;
}

// --- cutscene ---

void PlayCutsceneAction::OnExecute() {
    // The same object and method must be given to Remove, which Unhook does when tapHooked_ is
    // set.
    ScreenRaycastController::get_Instance().OnTap.Add(
        ScreenRaycastController::Relay::Callback(this, &PlayCutsceneAction::OnTap));
    tapHooked_ = true;
    SoundManager::StopBgm();
    const platform::Ref<platform::GameObject> prefab =
        platform::Resources::Load<platform::GameObject>(CutscenePath);
    if (!prefab) {
        DebugLog::LogError(TutorialTaskNames::kNoCutscene, CutscenePath);
        EndAction(true);
        return;
    }
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->Open(OverlayDialogName, WhileAlive(life_, [this](DialogBase* dialog) {
                        if (!dialog) return;
                        // A dialog that arrives after the step has stopped is destroyed at once,
                        // as OnStop is over by then and would miss it.
                        if (isRunning()) {
                            // The view stack hands dialogs over hidden: the overlay shows while the
                            // cutscene plays.
                            overlayDialog_ = &dialog->gameObject();
                            overlayDialog_->SetActive(true);
                        } else {
                            platform::Object::Destroy(&dialog->gameObject());
                        }
                    }));
    }
    cutsceneObject_ = platform::Object::Instantiate(prefab);
    sequence_ = cutsceneObject_->GetComponentInChildren<CutsceneSequence>(true);
    // Without a sequence nothing would report the end of the cutscene, so the step ends now and
    // OnStop destroys the object.
    if (!sequence_) {
        DebugLog::LogError(TutorialTaskNames::kNoSequence, CutscenePath);
        EndAction(true);
        return;
    }
    finished_ = sequence_->OnFinished.connect(
        WhileAlive(life_, [this](CutsceneSequence& sequence) { OnSequenceFinished(sequence); }));
}

void PlayCutsceneAction::OnSequenceFinished(CutsceneSequence&) {
    if (!isRunning()) return;
    DebugLog::Log(TutorialTaskNames::kCutsceneFinished, CutscenePath);
    EndAction(true);
}

void PlayCutsceneAction::OnTap(GestureRecognizer&, platform::GameObject*) {
    if (!isRunning()) return;
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance())
        sound->PlayCue(TutorialTaskNames::kSkipCue);
    EndAction(true);
}

void PlayCutsceneAction::Unhook() {
    if (tapHooked_)
        ScreenRaycastController::get_Instance().OnTap.Remove(
            ScreenRaycastController::Relay::Callback(this, &PlayCutsceneAction::OnTap));
    tapHooked_ = false;
    // A finished_ of 0 stands for no connection. The disconnect needs the sequence, so OnStop
    // unhooks before it destroys the cutscene object.
    if (sequence_ && finished_) sequence_->OnFinished.disconnect(finished_);
    finished_ = 0;
    sequence_ = nullptr;
}

void PlayCutsceneAction::OnStop() {
    GameActionTaskBase::OnStop();
    Unhook();
    if (cutsceneObject_) platform::Object::Destroy(cutsceneObject_.get());
    if (overlayDialog_) platform::Object::Destroy(overlayDialog_.get());
    cutsceneObject_ = nullptr;
    overlayDialog_ = nullptr;
    platform::Resources::UnloadUnusedAssets();
    if (ShowVersusPanelAfter) ShowEmptyVersusPanel();
}

// --- first fighter ticket ---

void GrantFighterTicketAction::OnExecute() {
    ShowEmptyVersusPanel();
    auto summary = std::make_shared<RewardSummary>();
    summary->set_Source(kSummarySource);
    UserDataStore* const userData = ApiService::Instance().get_UserData();
    std::shared_ptr<OwnedUnitModel> chosen;
    if (userData) {
        for (const auto& unit : userData->Units) {
            if (unit && unit->get_FighterId() == FighterId) {
                chosen = unit;
                break;
            }
        }
        if (!chosen) {
            for (const auto& unit : userData->Units) {
                // Falls back to the unit of highest rarity. The strict comparison keeps the first
                // of equals: rarities 2, 4, 4 pick the second unit.
                if (unit && (!chosen || unit->get_Rarity() > chosen->get_Rarity())) chosen = unit;
            }
        }
    }
    // Also covers missing user data, which is why userData is used below without another test.
    if (!chosen) {
        DebugLog::LogError(TutorialTaskNames::kNoFighters);
        EndAction(true);
        return;
    }
    std::shared_ptr<TicketItemDef> ticket;
    if (userData->Catalog) {
        for (const auto& item : userData->Catalog->get_Items()) {
            const auto candidate = std::dynamic_pointer_cast<TicketItemDef>(item);
            if (!candidate) continue;
            const std::optional<int> id = ReadInt(candidate->MetadataId);
            if (!id) {
                DebugLog::LogWarning(TutorialTaskNames::kBadTicketId, candidate->ItemId,
                                     candidate->MetadataId);
                continue;
            }
            if (*id == chosen->get_FighterId()) {
                ticket = candidate;
                break;
            }
        }
    }
    if (!ticket) {
        DebugLog::LogError(TutorialTaskNames::kNoTicket, chosen->get_FighterId());
        EndAction(true);
        return;
    }
    const std::vector<RewardRecord> records{
        RewardRecord(chosen->get_InstanceId(), ticket->ItemId, TutorialTaskNames::kTicketText)};
    try {
        summary->Fill(&records);
    } catch (const std::exception& error) {
        // A failed Fill is only logged: the dialog still opens, and the step still waits for its
        // callback to end.
        DebugLog::LogError(TutorialTaskNames::kSummaryFailed, error.what());
    }
    MenuSceneBehaviour::OpenDialog(summary, WhileAlive(life_, [this] {
                                       if (isRunning()) EndAction(true);
                                   }));
}
