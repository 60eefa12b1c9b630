/*
 * Turns a picked attack team into a saved one and shows what its power is worth. The confirm
 * button calls the base's Confirm, and the base's confirmed callback leads to OnTeamConfirmed,
 * which validates locally, asks the server about borrowed fighters and only then saves. Opening
 * fills the reward tiers at once, while the preview waits for the defence statistics. Callbacks
 * hold a Ref to the picker and test it, because an answer can arrive after the panel is gone.
 */
#include "game/screens/dojo/dojo_attack_team_picker.h"

#include "game/backend/analytics_reports.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/team_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/screens/dojo/dojo_defence_records.h"
#include "game/screens/dojo/dojo_names.h"
#include "game/screens/dojo/dojo_rank_rewards.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/screens/dojo/reward_tier_list_view.h"
#include "game/ui/system_dialog.h"

namespace {

void ShowError(const std::string& message) { SystemDialog::ShowError(message); }

}  // namespace

void DojoAttackTeamPicker::Start() {
    UnitPickerPanel::Start();
    const platform::Ref<DojoAttackTeamPicker> self(this);
    set_OnConfirmed([self](const Members&) {
        if (self) self->OnTeamConfirmed();
    });
    // Start may run again when the panel is shown again.
    if (ConfirmButton && !confirmWired_) {
        confirmListener_ = ConfirmButton->AddListener([self] {
            if (self) self->Confirm();
        });
        confirmWired_ = true;
    }
}

void DojoAttackTeamPicker::OnDestroy() {
    UnitPickerPanel::OnDestroy();
    set_OnConfirmed(nullptr);
    if (ConfirmButton && confirmWired_) ConfirmButton->RemoveListener(confirmListener_);
}

void DojoAttackTeamPicker::Open(const Members& units, const int count, const bool borrowDisabled) {
    // Taken from the challenge service, not from units, so the team objects reflect the stored
    // team and not the list being edited.
    const bool hasTeam = ChallengeService::Instance().GetTeam() != nullptr;
    UnitPickerPanel::Open(units, count, borrowDisabled);
    ShowRankRewards(units);
    SetTeamObjects(hasTeam);
}

void DojoAttackTeamPicker::ShowRankRewards(const Members& units) {
    const int power = OwnedUnitModel::GetTeamPower(units);
    if (RewardTierList) RewardTierList->SetRows(dojo_rank_rewards::Matching(power), -1, nullptr);
    // Hidden until the statistics arrive, so figures of an earlier opening don't stay beside the
    // new tiers. The captured power is the one the tiers were matched with.
    if (RewardPreview) RewardPreview->Hide();
    const platform::Ref<DojoAttackTeamPicker> self(this);
    dojo_defence::GetDefenceStats(
        ChallengeService::Instance(),
        [self, power](const DojoDefenceStats& stats) {
            if (self && self->RewardPreview)
                self->RewardPreview->Show(stats.get_Fights(), stats.get_Wins(), stats.get_Damage(), power);
        },
        [self](const std::string& message) {
            DebugLog::Log(DojoNames::kStatsFailedLog, message);
            if (self && self->RewardPreview) self->RewardPreview->Hide();
        });
}

void DojoAttackTeamPicker::OnTeamConfirmed() {
    // The list is read here and the callback's argument ignored; without a list an empty team goes
    // to validation.
    const Members units = TeamList ? TeamList->GetSelectedItems() : Members{};
    ChallengeService& challenges = ChallengeService::Instance();
    const TeamService* const teams = challenges.get_Teams();
    if (!teams || !teams->ValidateTeam(units)) return;
    ServerApiFacade* const facade = ServerApiFacade::Instance();
    if (!facade) {
        ShowError(DojoNames::kNoFacade);
        return;
    }
    const platform::Ref<DojoAttackTeamPicker> self(this);
    // The units are copied into the callback, so the team saved is the one that was checked, even
    // if the selection changes meanwhile.
    facade->CanUseBorrowedFighter(
        units,
        [self, units](bool ok) {
            if (!ok) {
                SystemDialog::Show(DojoNames::kBorrowRefusedTitle, DojoNames::kBorrowRefusedMessage,
                                   DojoNames::kConfirmLabel);
                return;
            }
            ChallengeService& service = ChallengeService::Instance();
            // SaveTeam is given no units, so the team has to be set on the service first.
            service.SetTeam(units);
            service.SaveTeam(
                [self] {
                    // Only the saved callback needs the picker; the analytics report goes out even
                    // when it is gone.
                    if (self && self->saved_) self->saved_();
                    AnalyticsReports::ReportTeamForMode(DojoNames::kAttackMode);
                },
                &ShowError);
        },
        &ShowError);
}

void DojoAttackTeamPicker::SetTeamObjects(const bool hasTeam) {
    if (NoTeamObject) GameObjectUtil::SetActiveIfChanged(NoTeamObject->gameObject(), !hasTeam);
    if (TeamObject) GameObjectUtil::SetActiveIfChanged(TeamObject->gameObject(), hasTeam);
}
