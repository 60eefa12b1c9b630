/*
 * Starts the match routine on entry, fills the own side at once and polls for the opponent in
 * Update. OnEnter clears opponentFilled_ and Update sets it after one fill, so the opponent is
 * built once per entry. Both portraits go through ShowPortrait, which fades them in from the
 * transparent state OnEnter leaves.
 */
#include "game/battle/versus/online_versus_page.h"

#include <memory>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/versus/online_battle_start.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/data/resource_cache.h"
#include "game/ui/match_wait_dialog.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kVersusPage = 6;

void setAlpha(platform::Image& image, float alpha) {
    platform::Color color = image.color();
    color.a = alpha;
    image.setColor(color);
}

}  // namespace

void OnlineVersusPage::OnEnter(int kind) {
    (void)kind;
    opponentFilled_ = false;
    // Emptied and made transparent first, so that a portrait from an earlier entry does not show
    // while the new sprite is on its way.
    for (const platform::Ref<platform::Image>& portrait : {OwnPortrait, OpponentPortrait}) {
        if (!portrait) continue;
        portrait->setSprite("");
        setAlpha(*portrait, 0.0f);
    }
    if (!screen_) return;
    // The routine is started on the screen, not on this page, and is handed a reference to that
    // screen.
    screen_->StartCoroutine(OnlineBattleStart::Run(platform::Ref<OnlineMatchScreen>(screen_)));
    if (OwnCard) OwnCard->Fill(screen_->Unit, screen_->ChosenDeck);
    if (screen_->Unit) ShowPortrait(OwnPortrait, screen_->Unit->get_FighterId());
}

void OnlineVersusPage::Update() {
    // Stands before the early returns below, so an after-battle waiting dialog is removed even
    // when the opponent is already filled or no screen is set.
    if (const platform::Ref<MatchWaitDialog> waiting = MatchWaitDialog::get_Current();
        waiting && MatchWaitDialog::get_Mode() == MatchWaitDialog::kAfterBattle)
        platform::Object::Destroy(&waiting->gameObject());
    if (opponentFilled_ || !screen_) return;
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    const OnlineMatchPanels* const pages = screen_->get_PageSet();
    // Until the scene exists and this page is the current one, nothing is marked as filled and the
    // next update tries again.
    if (!scene || !pages || pages->get_CurrentPage() != kVersusPage) return;
    // The two players have indices 0 and 1: local index 0 gives 1 - 0 = 1, and local index 1 gives
    // 0.
    const std::shared_ptr<BattlePlayerProxy>& other = scene->GetProxy(1 - scene->get_LocalPlayerIndex());
    if (!other) return;
    const std::shared_ptr<OwnedUnitModel> opponent = BattleSceneController::CreateUnitModel(
        other->GetCharacterId(), static_cast<int>(other->GetMaxHp()), other->GetCostumeId(), 0);
    if (opponent) ShowPortrait(OpponentPortrait, opponent->get_FighterId());
    if (OpponentCard) OpponentCard->Fill(opponent, screen_->ChosenDeck);
    // Ends the polling until the next OnEnter.
    opponentFilled_ = true;
}

void OnlineVersusPage::ShowPortrait(const platform::Ref<platform::Image>& portrait, int fighterId) {
    if (!portrait) return;
    // The callback holds its own copy of the reference, since it may run after this method has
    // returned, and tests it again before drawing.
    ResourceCache::RequestSprite(fighterId, [portrait](const platform::Ref<platform::Sprite>& sprite) {
        if (!portrait || !sprite) return;
        portrait->setSprite(sprite->name());
        // A fade still running on this image would also write its alpha, so it is cancelled before
        // the new one starts.
        platform::Tween::Cancel(*portrait);
        platform::Tween::Value(*portrait, 0.0f, 1.0f, OnlineMatchNames::kPortraitFadeSeconds)
            .setOnUpdate([portrait](float alpha) {
                if (portrait) setAlpha(*portrait, alpha);
            });
    });
}

void OnlineVersusPage::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlineVersusPage>()) return;
    registry.add<OnlineVersusPage>("OnlineVersusPage")
        .base<OnlineMatchPage>()
        .field("OwnCard", &OnlineVersusPage::OwnCard)
        .field("OpponentCard", &OnlineVersusPage::OpponentCard)
        .field("OwnPortrait", &OnlineVersusPage::OwnPortrait)
        .field("OpponentPortrait", &OnlineVersusPage::OpponentPortrait);
}
