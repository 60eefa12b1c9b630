#pragma once
// The behaviour-tree tasks of the guided first battles: a timed auto-play, three tasks that limit the
// player's input to a few actions and count what the player does, a cutscene, and the grant of the
// first fighter ticket. They act on the game manager's match (entry 0 the player, entry 1 the
// opponent) and never fail; a missing match ends them after one error line.
#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/life_guard.h"
#include "game/screens/tutorial/tutorial_task_names.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

class BattlePlayerControllers;
class BattlePlayerEntry;
class CutsceneSequence;
class DialogBase;
class ProgressCounterView;
class GestureRecognizer;
struct BattleActionRecord;

class BattleAutoPlayAction : public GameActionTaskBase {
public:
    float Duration = 3.0f;
    float TimeLeft = 0.0f;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    BattlePlayerControllers* match_ = nullptr;
};

class BattleActionCountTask : public GameActionTaskBase {
public:
    BattleActionCountTask() = default;
    // The dialog's callbacks hold the task through its token; a copy would share it.
    BattleActionCountTask(const BattleActionCountTask&) = delete;
    BattleActionCountTask& operator=(const BattleActionCountTask&) = delete;

    std::vector<int> ActionKinds;
    std::vector<int> AllowedKinds;
    std::string CounterDialogName;
    int RequiredCount = 1;
    int CpuActionSetB = 4;
    int CpuActionSetA = 4;

    std::int32_t get_ActionMask() const { return actionMask_; }
    int get_Remaining() const { return remaining_; }
    const std::vector<int>& get_Counts() const { return counts_; }
    ProgressCounterView* get_Counter() const { return counter_.get(); }
    void OnDialogOpened(DialogBase* dialog);

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

    // The match with a first entry, else null after an error line and the end of the task.
    BattlePlayerControllers* FindMatch();
    BattlePlayerEntry* Player() const;
    BattlePlayerEntry* Opponent() const;
    virtual void CountActions();
    virtual bool IsActionPerformed(int kind, std::int32_t inputWord, const BattleActionRecord* record);
    // Reads one of the entry's status flags: an index outside the engine's flags reads as clear, with
    // one warning per task run.
    bool ReadFlag(BattlePlayerEntry* entry, int index);
    virtual const char* Name() const { return "BattleActionCountTask"; }

    BattlePlayerControllers* match_ = nullptr;
    int remaining_ = 0;

private:
    std::int32_t actionMask_ = 0;
    std::vector<int> counts_;
    platform::Ref<ProgressCounterView> counter_;
    bool completing_ = false;
    bool warnedFlag_ = false;
    LifeToken life_;
};

// Counts the player's rising edges of status flag 11.
class StatusFlagCountTask : public BattleActionCountTask {
public:
    static constexpr int kFlagIndex = 11;
    bool WasSet = false;

protected:
    void OnExecute() override;
    bool IsActionPerformed(int kind, std::int32_t inputWord, const BattleActionRecord* record) override;
    const char* Name() const override { return "StatusFlagCountTask"; }
};

// Without action kinds, waits for one rising edge of the player's flag, optionally only while the
// opponent's flag is set.
class StatusFlagEdgeTask : public BattleActionCountTask {
public:
    static constexpr int kEdgeKind = 9;
    static constexpr std::int32_t kEdgeInput = 0x7FFFF0;

    int PlayerFlagIndex = 20;
    int OpponentFlagIndex = 20;
    bool RequireOpponentFlag = false;
    bool WasSet = false;

protected:
    void OnExecute() override;
    void CountActions() override;
    bool IsActionPerformed(int kind, std::int32_t inputWord, const BattleActionRecord* record) override;
    const char* Name() const override { return "StatusFlagEdgeTask"; }
};

class PlayCutsceneAction : public GameActionTaskBase {
public:
    PlayCutsceneAction() = default;
    PlayCutsceneAction(const PlayCutsceneAction&) = delete;
    PlayCutsceneAction& operator=(const PlayCutsceneAction&) = delete;

    std::string CutscenePath;
    bool ShowVersusPanelAfter = false;
    std::string OverlayDialogName = TutorialTaskNames::kOverlayDialog;

    platform::GameObject* get_CutsceneObject() const { return cutsceneObject_.get(); }
    platform::GameObject* get_OverlayDialog() const { return overlayDialog_.get(); }
    void OnTap(GestureRecognizer& recognizer, platform::GameObject* hit);
    void OnSequenceFinished(CutsceneSequence& sequence);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    void Unhook();

    platform::Ref<platform::GameObject> cutsceneObject_;
    platform::Ref<platform::GameObject> overlayDialog_;
    platform::Ref<CutsceneSequence> sequence_;
    platform::Signal<CutsceneSequence&>::Connection finished_ = 0;
    bool tapHooked_ = false;
    LifeToken life_;
};

class GrantFighterTicketAction : public GameActionTaskBase {
public:
    static constexpr std::int32_t kSummarySource = 2;

    int FighterId = 0;

protected:
    void OnExecute() override;

private:
    LifeToken life_;
};

// Shows the versus panel, hiding all others, with its compare view cleared.
void ShowEmptyVersusPanel();
