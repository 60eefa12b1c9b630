#pragma once
// The focus steps and conditions over the three fighter items of a team (objects named by the unit
// list's item format): point at the first damaged fighter, or at the first of a rarity; whether a
// team fighter is damaged (or knocked out); whether the service screen shows a tab.
#include <memory>
#include <string>
#include <vector>

#include "game/screens/tutorial/tutorial_action_base.h"
#include "platform/bt/condition_task.h"
#include "platform/core/game_object.h"

class OwnedUnitModel;

namespace tutorial_fighters {

struct Item {
    std::string name;
    platform::Ref<platform::GameObject> object;
    std::shared_ptr<OwnedUnitModel> unit;
};

inline constexpr int kItemCount = 3;
inline constexpr const char* kNoFighterFormat = "{0}: the fighter item {1} holds no fighter";

// The fighter items 0-2 that exist, have a fighter view and hold a fighter, in order; an item whose
// view holds no fighter is skipped with a warning naming the caller.
std::vector<Item> Find(const char* caller);

}  // namespace tutorial_fighters

// Points at the first fighter item whose fighter matches.
class TutorialFighterPickAction : public TutorialActionBase {
protected:
    void FindAndShow() override;
    virtual bool Matches(const OwnedUnitModel& unit) const = 0;
    virtual const char* Name() const = 0;
};

class TutorialDamagedFighterAction : public TutorialFighterPickAction {
protected:
    bool Matches(const OwnedUnitModel& unit) const override;
    const char* Name() const override { return "TutorialDamagedFighterAction"; }
};

class TutorialRarityFighterAction : public TutorialFighterPickAction {
public:
    int Rarity = 0;

protected:
    bool Matches(const OwnedUnitModel& unit) const override;
    const char* Name() const override { return "TutorialRarityFighterAction"; }
};

class TutorialTabSelectedCondition : public platform::bt::ConditionTask {
public:
    int TabIndex = 0;

protected:
    bool OnCheck() override;
};

class TutorialTeamDamagedCondition : public platform::bt::ConditionTask {
public:
    bool CheckKnockedOut = false;

protected:
    bool OnCheck() override;
};
