#pragma once
// Holds the dojo's two team pickers and opens one at a time; the screen controller uses it for back
// navigation too.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class ChallengeService;
class DojoAttackTeamPicker;
class DojoDefenceTeamPicker;
namespace platform {
class TypeRegistry;
}

class DojoTeamPickerHost : public BaseBehaviour {
public:
    platform::Ref<DojoAttackTeamPicker> AttackPicker;
    platform::Ref<DojoDefenceTeamPicker> DefencePicker;
    ChallengeService* Service = nullptr;

    // The registered challenge service; both pickers hidden.
    void Init();
    // The attack team (an empty one when there is none) in slots of the team size.
    void OpenAttackPicker();
    // The defending team in slots of the team size, borrowing off, with the selection closed.
    void OpenDefencePicker();
    // Closes the selection of the picker shown: true; false with neither shown.
    bool Back();

    static void RegisterType(platform::TypeRegistry& registry);

private:
    // Service, or the registered one before Init.
    ChallengeService& Challenges() const;
};
