#pragma once
// The tutorial's fighter-item step and the small battle-control tasks: point at a fighter item chosen
// by its name and condition codes; whether a mode's team exists; switch the player's side on and wait
// for the match to stop; whether no match runs; set the match's speed.
#include <string>
#include <vector>

#include "game/screens/tutorial/tutorial_action_base.h"
#include "game/screens/tutorial/tutorial_task_names.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "platform/bt/condition_task.h"

class BattlePlayerControllers;
class UnitDetailView;

class TutorialFighterItemAction : public TutorialActionBase {
public:
    // Condition codes; any other code passes only after an earlier code passed.
    enum Code : int {
        kIgnored = -1,
        kDamaged = 0,
        kEmpty = 1,
        kHasFighter = 2,
        kOfRarity = 3,
        kAtIndex = 4,
        kKnockedOut = 5,
    };

    int Rarity = 0;
    int ListIndex = 0;
    std::vector<int> Conditions;
    std::string ItemName = TutorialTaskNames::kFighterItemName;

    // Whether the item passes every code of Conditions (an empty list passes none).
    bool Passes(const UnitDetailView& item) const;

protected:
    void FindAndShow() override;
    void FindItem();
};

class TeamReadyCondition : public platform::bt::ConditionTask {
public:
    enum Mode : int { kStory = 0, kChallenge = 1, kLiveEvent = 2 };
    int Mode = kStory;

protected:
    bool OnCheck() override;
};

class PlayerSwitchAction : public GameActionTaskBase {
public:
    BattlePlayerControllers* Controllers = nullptr;

protected:
    void OnExecute() override;
    void OnUpdate() override;
};

class BattleStoppedCondition : public platform::bt::ConditionTask {
protected:
    bool OnCheck() override;
};

class BattleSpeedAction : public GameActionTaskBase {
public:
    float Speed = 1.0f;

protected:
    void OnExecute() override;
};
