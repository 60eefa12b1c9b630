#pragma once
// Runs one tutorial behaviour tree in the game: the tree document at TreePath starts when the panel
// StartPanel shows (at once when empty) while the player's flag DoneFlag is not set, and ticks once a
// frame. A tree that succeeds sets the flag in the player's blackboard and saves it on the server, so
// the tutorial runs once per player; one that fails runs again at the next start. When the tree would
// start, the server store reads the player's flags afresh unless the flag is already set (the boot's
// first load may come before the login), and the answer is merged into the flags known here (a flag
// set here stays set): a returning player never sees a step again.
//
// With MatchMode 0 or above the tree starts only while a match of that mode runs, and stops when the
// match is gone.
#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/message_hub.h"

namespace platform {
class GameObject;
}
namespace platform::bt {
class BehaviourTree;
class Blackboard;
}  // namespace platform::bt

class TutorialTreeHost : public BaseBehaviour {
public:
    enum class State { Waiting, Checking, Running, Finished, Failed, Done };

    static constexpr const char* kStarted = "TutorialTreeHost: {0} started";
    static constexpr const char* kStep = "TutorialTreeHost: {0} step {1}, {2}";
    static constexpr const char* kFinished = "TutorialTreeHost: {0} finished";
    static constexpr const char* kTreeFailed = "TutorialTreeHost: {0} failed; it runs again at the next start";
    static constexpr const char* kNoTree = "TutorialTreeHost: cannot load the tutorial {0}: {1}";
    static constexpr const char* kFlagsUnread = "TutorialTreeHost: the player's flags could not be read: {0}";
    static constexpr const char* kNoBlackboard =
        "TutorialTreeHost: no blackboard keeps the tutorial flags; {0} runs without being remembered";
    static constexpr std::int32_t kAnyMatch = -1;

    std::string TreePath;
    std::string DoneFlag;
    std::string StartPanel;
    std::int32_t MatchMode = kAnyMatch;

    State get_State() const { return state_; }
    // The tree's name once loaded (else the path).
    const std::string& get_TreeName() const { return treeName_; }
    // 1-based index, in document order, of the running action; 0 when none runs.
    int get_Step() const { return step_; }
    // The running action's type and, for a focus step, its target.
    const std::string& get_StepName() const { return stepName_; }
    const std::shared_ptr<platform::bt::BehaviourTree>& get_Tree() const { return tree_; }

    // Ends a running tree without a result (it starts again at the next start).
    void StopTree();

    // The game's tutorials on the object that keeps the services: the home walk-through and the
    // first battle's tree in the scripted fight.
    static void AddGameTutorials(platform::GameObject& object);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPanelShown(const std::string& name);
    void CheckFlags();
    void OnFlagsLoaded();
    bool FlagSet() const;
    bool MatchRuns() const;
    void Begin();
    void Finish(bool success);
    void WatchStep();
    platform::bt::Blackboard* Flags() const;

    State state_ = State::Waiting;
    bool panelShown_ = false;
    std::shared_ptr<platform::bt::BehaviourTree> tree_;
    std::string treeName_;
    int step_ = 0;
    std::string stepName_;
    MessageCallback<std::string> onPanel_ = MessageCallback<std::string>(this, &TutorialTreeHost::OnPanelShown);
};
