/*
 * Runs the defending team's picker as a loop around the server's progress figures. Opening resets
 * the buttons, shows the power band's reward and requests the progress, whose answer fills the
 * gauges and decides whether the claim is enabled. Confirming fetches the progress again, may ask,
 * and submits the team, after which reward and progress are loaded anew. Claiming collects the
 * reward and plays a sequence whose end offers the inventory. Answers arrive later, so callbacks
 * that touch the picker test a Ref to it first.
 */
#include "game/screens/dojo/dojo_defence_team_picker.h"

#include <memory>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/challenge_records.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/counted_items.h"
#include "game/data/inventory_index.h"
#include "game/data/master_data_store.h"
#include "game/data/power_band_definition.h"
#include "game/data/resource_cache.h"
#include "game/framework/game_object_util.h"
#include "game/screens/dojo/dojo_names.h"
#include "game/screens/dojo/dojo_panels.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/system_dialog.h"
#include "platform/math/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

void ShowError(const std::string& message) { SystemDialog::ShowError(message); }

void SetCount(const platform::Ref<AnimatedNumberText>& text, const std::int32_t value) {
    if (text) text->SetValue(static_cast<float>(value));
}

}  // namespace

void DojoDefenceTeamPicker::Start() {
    UnitPickerPanel::Start();
    if (ClaimSequence) ClaimSequence->OnFinished.clear();
    // The host opens the picker as it shows it, before this first frame: keep that opening's listener.
    if (opened_) ListenForClaimSequence();
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    set_OnConfirmed([self](const Members&) {
        if (self) self->ConfirmTeam();
    });
    // The flag keeps a repeated Start from adding a second listener, which would send two collect
    // requests for one tap.
    if (ClaimButton && !claimWired_) {
        claimListener_ = ClaimButton->AddListener([self] {
            if (self) self->Claim();
        });
        claimWired_ = true;
    }
}

void DojoDefenceTeamPicker::OnDestroy() {
    UnitPickerPanel::OnDestroy();
    set_OnConfirmed(nullptr);
    if (claimWired_ && ClaimButton) ClaimButton->RemoveListener(claimListener_);
    claimWired_ = false;
    if (ClaimSequence) ClaimSequence->OnFinished.clear();
}

void DojoDefenceTeamPicker::Open(const Members& units, const int count, const bool borrowDisabled) {
    UnitPickerPanel::Open(units, count, borrowDisabled);
    // Must come before ShowPowerReward: the button stays off until the progress answer, requested
    // there, enables it.
    SetClaimable(false);
    ShowPowerReward();
    SetSelectionHint(false);
    opened_ = true;
    ListenForClaimSequence();
}

void DojoDefenceTeamPicker::ListenForClaimSequence() {
    if (!ClaimSequence) return;
    // Cleared before connecting, so reopening the picker leaves one handler and the closing dialog
    // appears once. This also drops listeners connected by others.
    ClaimSequence->OnFinished.clear();
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    ClaimSequence->OnFinished.connect([self](CutsceneSequence& sequence) {
        if (self) self->OnClaimSequenceFinished(sequence);
    });
}

void DojoDefenceTeamPicker::OnItemClicked(UnitListView::Entry& entry) {
    // The hint marks a selection that was touched but not saved; a successful save or a new Open
    // takes it down.
    SetSelectionHint(true);
    UnitPickerPanel::OnItemClicked(entry);
}

void DojoDefenceTeamPicker::SetClaimable(const bool flag) {
    if (ClaimButton) ClaimButton->setInteractable(flag);
    if (ClaimHint) GameObjectUtil::SetActiveIfChanged(*ClaimHint, flag);
}

void DojoDefenceTeamPicker::SetSelectionHint(const bool flag) {
    if (SelectionHint) GameObjectUtil::SetActiveIfChanged(SelectionHint->gameObject(), flag);
}

void DojoDefenceTeamPicker::SetGauge(GaugeBar* gauge, const float value, const float max,
                                     platform::RectTransform* marker) {
    if (gauge) {
        gauge->SetMaxValue(max);
        gauge->SetValue(value);
    }
    if (!marker) return;
    // A maximum of 0 puts the marker at the start rather than at a fraction that is not a number.
    const float along = max != 0.0f ? value / max : 0.0f;
    // Both anchors sit at the same fraction with no offset, so the marker follows the gauge at any
    // width: 30 of 120 puts it at 0.25.
    marker->setAnchorMin(platform::Vector2(along, 0.5f));
    marker->setAnchorMax(platform::Vector2(along, 0.5f));
    marker->setAnchoredPosition(platform::Vector2::zero());
}

void DojoDefenceTeamPicker::ShowPowerReward() {
    // Uses the current selection, which need not be the saved team.
    const int power = OwnedUnitModel::GetTeamPower(TeamList ? TeamList->GetSelectedItems() : Members{});
    for (const auto& entry : MasterDataStore::Instance().PowerBands) {
        const std::shared_ptr<PowerBandDefinition>& band = entry.second;
        // The first band that contains the power decides and ends the loop. With no such band, or
        // one without a reward item, the icons keep their sprites.
        if (!band || !band->Contains(power)) continue;
        if (const std::shared_ptr<CatalogItemDefinition> item = band->GetRewardItem()) {
            const std::string sprite = ResourceCache::GetSprite(item->IconName);
            if (RewardIcon) RewardIcon->setSprite(sprite);
            if (RewardIconCopy) RewardIconCopy->setSprite(sprite);
        }
        break;
    }
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    dojo_defence::GetDefenceProgress(
        ChallengeService::Instance(),
        [self](const DojoDefenceProgress& progress) {
            if (self) self->OnProgress(progress);
        },
        &ShowError);
}

void DojoDefenceTeamPicker::OnProgress(const DojoDefenceProgress& progress) {
    Progress = progress;
    // In 64 bits: both come from the server.
    const std::int64_t total = static_cast<std::int64_t>(progress.current) + progress.pending;
    const auto max = static_cast<float>(progress.maximum);
    // The total and pending gauges both show the sum. With current 300, pending 50 and maximum
    // 1000 they stand at 350 and the current gauge at 300, with the markers at 0.35 and 0.3.
    SetGauge(TotalGauge.get(), static_cast<float>(total), max, nullptr);
    SetGauge(CurrentGauge.get(), static_cast<float>(progress.current), max, CurrentMarker.get());
    SetGauge(PendingGauge.get(), static_cast<float>(total), max, PendingMarker.get());
    SetCount(LevelText, progress.level);
    SetCount(PendingText, progress.pending);
    SetCount(CurrentText, progress.current);
    // Pending points count towards the claim: 700 current and 300 pending of 1000 enable it even
    // when the status flag is not set.
    SetClaimable(total >= progress.maximum || progress.claimable);
}

void DojoDefenceTeamPicker::ConfirmTeam() {
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    // Fetched again instead of read from Progress, which only holds the answer loaded last; the
    // question below should rest on fresh points.
    dojo_defence::GetDefenceProgress(
        ChallengeService::Instance(),
        [self](const DojoDefenceProgress& progress) {
            if (!self) return;
            if (self->TotalGauge) {
                self->TotalGauge->SetMaxValue(static_cast<float>(progress.maximum));
                self->TotalGauge->SetValue(static_cast<float>(progress.current));
            }
            // The zero test comes first because it guards the division. With a maximum of 5000, 5
            // current points give 0.001 and ask, while 4 give 0.0008 and submit directly. Pending
            // points are not weighed.
            const bool losesProgress =
                progress.maximum != 0 && static_cast<double>(progress.current) / progress.maximum >=
                                             kReplaceWarningFraction;
            if (!losesProgress) {
                self->SubmitTeam(&ShowError);
                return;
            }
            SystemDialog::ShowConfirm(DojoNames::kReplaceTitle, DojoNames::kReplaceMessage,
                                      DojoNames::kConfirmLabel, DojoNames::kCancelLabel, [self](bool yes) {
                                          if (!self) return;
                                          if (yes) {
                                              self->SubmitTeam(&ShowError);
                                              return;
                                          }
                                          // Declining throws the edited selection away and reopens
                                          // the picker with the saved team, or with no units when
                                          // none is saved.
                                          const std::shared_ptr<DojoTeam>& saved =
                                              ChallengeService::Instance().get_State().DefenceTeam;
                                          const Members members = saved ? saved->get_Members() : Members{};
                                          self->Open(members, static_cast<int>(members.size()), true);
                                      });
        },
        &ShowError);
}

void DojoDefenceTeamPicker::SubmitTeam(ErrorCallback onError) {
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    // The selection is read at this moment, so after the question it is what the list holds when
    // the player agrees.
    ChallengeService::Instance().SaveDefenceTeam(
        TeamList ? TeamList->GetSelectedItems() : Members{},
        [self] {
            if (!self) return;
            self->SetSelectionHint(false);
            // Loads the band reward and the progress again, now that the new team is stored.
            self->ShowPowerReward();
        },
        std::move(onError));
}

void DojoDefenceTeamPicker::Claim() {
    // Switched off before the request, so a second tap can't send another collect while this one
    // is running. A failure switches it on again; after a success it stays off until progress is
    // loaded.
    SetClaimable(false);
    const platform::Ref<DojoDefenceTeamPicker> self(this);
    ChallengeService::Instance().CollectDefenceRewards(
        [self](const GrantedItemsRecord& result) {
            std::vector<std::shared_ptr<InventoryItem>> items;
            // The inventory is gathered only for the analytics report; without user data or an
            // inventory the list stays empty and the rewards are still reported.
            const UserDataStore* const userData = ApiService::Instance().get_UserData();
            if (userData && userData->Inventory.get_Value()) {
                for (const auto& item : userData->Inventory.get_Value()->GetItemsOfType<CountedItemA>())
                    items.push_back(item);
            }
            // Reported before the picker is tested, so closing the panel during the request does
            // not lose the report.
            for (const RewardRecord& granted : result.granted) AnalyticsReports::ReportItemsUsed(items, granted);
            if (!self || !self->ClaimSequence) return;
            // The sequence's object is deactivated when it finishes, so it has to be activated
            // again before each play.
            GameObjectUtil::SetActiveIfChanged(self->ClaimSequence->gameObject(), true);
            self->ClaimSequence->Play();
        },
        [self](const std::string& message) {
            SystemDialog::ShowError(message);
            if (self) self->SetClaimable(true);
        });
}

void DojoDefenceTeamPicker::OnClaimSequenceFinished(CutsceneSequence& sequence) {
    GameObjectUtil::SetActiveIfChanged(sequence.gameObject(), false);
    // The dialog's callback captures nothing of the picker, so the inventory can still be opened
    // after the panel is gone.
    SystemDialog::ShowConfirm(DojoNames::kClaimedTitle, DojoNames::kClaimedMessage, DojoNames::kConfirmLabel,
                              DojoNames::kCancelLabel, [](bool yes) {
                                  if (yes) dojo_panels::OpenInventory();
                              });
}
