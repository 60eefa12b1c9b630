/*
 * Prepares the attack and defence pickers and fills them from the challenge service. Opening a
 * picker does not hide the other one; the screen controller's ShowParts does that. The Open
 * methods also work before Init, because Challenges falls back to the service instance.
 */
#include "game/screens/dojo/dojo_team_picker_host.h"

#include "game/backend/services/challenge_service.h"
#include "game/data/dojo_team.h"
#include "game/framework/game_object_util.h"
#include "game/screens/dojo/dojo_attack_team_picker.h"
#include "game/screens/dojo/dojo_defence_team_picker.h"
#include "platform/core/game_object.h"

namespace {

bool IsShown(const platform::Component* picker) { return picker && picker->gameObject().activeSelf(); }

}  // namespace

ChallengeService& DojoTeamPickerHost::Challenges() const { return Service ? *Service : ChallengeService::Instance(); }

void DojoTeamPickerHost::Init() {
    Service = &ChallengeService::Instance();
    if (AttackPicker) GameObjectUtil::SetActiveIfChanged(AttackPicker->gameObject(), false);
    if (DefencePicker) GameObjectUtil::SetActiveIfChanged(DefencePicker->gameObject(), false);
}

void DojoTeamPickerHost::OpenAttackPicker() {
    if (!AttackPicker) return;
    GameObjectUtil::SetActiveIfChanged(AttackPicker->gameObject(), true);
    // A null team becomes an empty list, so the picker still opens with its full number of slots.
    const ChallengeService::Team* const team = Challenges().GetTeam();
    AttackPicker->Open(team ? *team : ChallengeService::Team{}, DojoTeam::GetTeamSize(), false);
    // Else the candidates come only with a first confirm, and a player without a team has none to pick.
    AttackPicker->FillOwnedList();
}

void DojoTeamPickerHost::OpenDefencePicker() {
    if (!DefencePicker) return;
    GameObjectUtil::SetActiveIfChanged(DefencePicker->gameObject(), true);
    const std::shared_ptr<DojoTeam>& defence = Challenges().get_State().DefenceTeam;
    DefencePicker->Open(defence ? defence->get_Members() : DojoTeam::Members{}, DojoTeam::GetTeamSize(), true);
    DefencePicker->FillOwnedList();
    // Comes last, after the members and the owned list are filled in.
    DefencePicker->CloseSelection();
}

// Closes the selection but leaves the picker itself shown, so it keeps returning true until
// something else hides the picker. The attack picker is asked first.
bool DojoTeamPickerHost::Back() {
    if (IsShown(AttackPicker.get())) {
        AttackPicker->CloseSelection();
        return true;
    }
    if (IsShown(DefencePicker.get())) {
        DefencePicker->CloseSelection();
        return true;
    }
    return false;
}
