/*
 * Fills one opponent item from the DojoOpponentData bound to it and keeps its two buttons in step
 * with the attack in progress. A data change rebuilds the fighter cells, then the texts, icon and
 * reward preview, and ends in RefreshState. RefreshState reads the challenge state afresh, so it
 * can also be run alone when only that state has changed.
 */
#include "game/screens/dojo/dojo_opponent_item_view.h"

#include <string>

#include "game/backend/services/challenge_service.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/framework/game_object_util.h"
#include "game/screens/dojo/dojo_rank_rewards.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

std::shared_ptr<DojoOpponentModel> DojoOpponentItemView::get_Opponent() const {
    const platform::Ref<DojoOpponentData> data = Data().as<DojoOpponentData>();
    return data ? data->Opponent : nullptr;
}

void DojoOpponentItemView::Awake() {
    OpponentItemViewBase::Awake();
    // The resume button acts like a tap on the item.
    if (Button && ResumeButton) {
        // The listener id is kept because OnDestroy needs it to remove this listener, whose lambda
        // holds a raw this.
        resumeListener_ = ResumeButton->AddListener([this] { OnClick(); });
        resumeWired_ = true;
    }
}

void DojoOpponentItemView::OnDestroy() {
    OpponentItemViewBase::OnDestroy();
    // Removal is tried only if Awake added the listener and the button still exists.
    if (resumeWired_ && ResumeButton) ResumeButton->RemoveListener(resumeListener_);
    resumeWired_ = false;
}

void DojoOpponentItemView::OnDataChanged() {
    OpponentItemViewBase::OnDataChanged();
    // Without a bound opponent the item keeps what it showed, and the button states are not
    // refreshed either.
    const std::shared_ptr<DojoOpponentModel> opponent = get_Opponent();
    if (!opponent) return;

    if (TeamContainer) {
        // The old cells go first, so that binding the item again does not append a second team to
        // the first.
        GameObjectUtil::DestroyChildren(*TeamContainer);
        if (UnitItemTemplate) {
            for (const std::shared_ptr<OwnedUnitModel>& fighter : opponent->Fighters) {
                const platform::Ref<UnitDetailView> copy =
                    platform::Object::Instantiate(UnitItemTemplate, TeamContainer.get(), false);
                if (!copy) continue;
                // Makes the copy visible even when the template itself is kept inactive.
                copy->gameObject().SetActive(true);
                copy->SetUnit(fighter);
                copy->Clickable = false;
            }
        }
    }

    if (NameText) NameText->setText(opponent->DisplayName);
    Fighters = opponent->Fighters;

    const int power = OwnedUnitModel::GetTeamPower(opponent->Fighters);
    int bandMax = 0;
    int grade = 0;
    OwnedUnitModel::GetPowerBand(power, bandMax, grade);
    if (GradeText) GradeText->setText(std::to_string(grade));

    const auto ranks = dojo_rank_rewards::Matching(opponent->Rating);
    // Matching returns the rows sorted by Order, so when several contain the rating, the one with
    // the lowest Order supplies the icon: of orders 2 and 5, the row with 2.
    if (!ranks.empty() && RankRewardIcon) {
        if (const std::shared_ptr<CatalogItemDefinition> item = ranks.front()->GetRewardItem())
            RankRewardIcon->setSprite(ResourceCache::GetSprite(item->IconName));
    }

    if (RewardPreview)
        RewardPreview->Show(opponent->TeamDefendingFights, opponent->DefendingWins, opponent->TeamDefendingDamages,
                            power);
    RefreshState();
}

void DojoOpponentItemView::RefreshState() {
    const std::shared_ptr<DojoOpponentModel> active = ChallengeService::Instance().get_State().GetActiveOpponent();
    if (Button) GameObjectUtil::SetActiveIfChanged(Button->gameObject(), active == nullptr);
    if (ResumeButton) {
        const std::shared_ptr<DojoOpponentModel> opponent = get_Opponent();
        // Compares pointers, not contents: the item must hold the very object that the state
        // reports as active. With opponents A and B and A in progress, both item buttons hide and
        // only A's item shows its resume button.
        const bool resumable = opponent && opponent->IsInProgress && opponent == active;
        GameObjectUtil::SetActiveIfChanged(ResumeButton->gameObject(), resumable);
    }
}
