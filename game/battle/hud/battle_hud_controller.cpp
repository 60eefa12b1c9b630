/*
 * Connects the battle scene to the HUD: Awake creates the model and takes over the parts and
 * sub-views of a HUD on the same object, Start binds the model, and entering or leaving the view
 * adds or removes the auto-play listener. The part, deck and card methods act on whatever
 * references are set and skip a missing one. The subscribed_ flag pairs each added listener with
 * one removal, whether the view is left first or destroyed while shown.
 */
#include "game/battle/hud/battle_hud_controller.h"

#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "platform/core/debug.h"

void BattleHudController::Awake() {
    ViewController::Awake();
    model_ = platform::ScriptableObject::CreateInstance<BattleHudModel>();
    if (const platform::Ref<BattleHud> hud = GetComponent<BattleHud>()) AdoptHud(hud);
}

void BattleHudController::Start() {
    ViewController::Start();
    if (hud_) hud_->Bind(model_);
}

void BattleHudController::AdoptHud(const platform::Ref<BattleHud>& hud) {
    hud_ = hud;
    if (!hud) return;
    // The HUD's own Awake may not have run yet; a second call later only fills references that are
    // still missing.
    hud->ResolveViews();
    // A slot the HUD leaves empty keeps the object already set in Parts. The loop relies on
    // kPartCount being no larger than the HUD's slot count; both are 22.
    for (std::size_t i = 0; i < kPartCount; ++i)
        if (hud->get_Parts()[i]) Parts[i] = hud->get_Parts()[i];
    if (hud->get_HudView()) View = hud->get_HudView();
    if (hud->get_LocalCards()) CardList = hud->get_LocalCards();
    if (hud->get_OpponentCards()) OpponentCardList = hud->get_OpponentCards();
    if (const auto marker = hud->get_TouchMarker()) TouchMarker = marker;
}

void BattleHudController::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    if (changed) HideAllParts();
    // Entering again without an exit must not add a second listener, or one request could run the
    // handler twice.
    if (subscribed_) return;
    MessageHub::AddListener<>(BattleHudNames::kAutoPlayRequestEvent,
                              MessageCallback<>(this, &BattleHudController::OnAutoPlayRequest));
    subscribed_ = true;
}

void BattleHudController::OnExit(bool changed) {
    ViewController::OnExit(changed);
    if (!subscribed_) return;
    MessageHub::RemoveListener<>(BattleHudNames::kAutoPlayRequestEvent,
                                 MessageCallback<>(this, &BattleHudController::OnAutoPlayRequest));
    subscribed_ = false;
}

void BattleHudController::OnDestroy() {
    if (subscribed_) {
        MessageHub::RemoveListener<>(BattleHudNames::kAutoPlayRequestEvent,
                                     MessageCallback<>(this, &BattleHudController::OnAutoPlayRequest));
        subscribed_ = false;
    }
    if (BattleHudModel* const model = model_.get()) platform::Object::Destroy(model);
    ViewController::OnDestroy();
}

void BattleHudController::SetPartActive(int index, bool active) {
    // Checked while the index is still signed: -1 cast to std::size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(kPartCount)) {
        platform::Debug::LogWarning("BattleHudController: no part " + std::to_string(index));
        return;
    }
    if (const platform::Ref<platform::GameObject>& part = Parts[static_cast<std::size_t>(index)])
        GameObjectUtil::SetActiveIfChanged(*part, active);
}

bool BattleHudController::IsPartActive(int index) const {
    if (index < 0 || index >= static_cast<int>(kPartCount)) return false;
    const platform::Ref<platform::GameObject>& part = Parts[static_cast<std::size_t>(index)];
    return part && part->activeSelf();
}

void BattleHudController::HideAllParts() {
    for (const platform::Ref<platform::GameObject>& part : Parts)
        if (part) GameObjectUtil::SetActiveIfChanged(*part, false);
}

void BattleHudController::BindDeck(const BattlePlayerControllers* match) {
    if (!CardList) return;
    // An empty match or a null first entry also passes no deck, rather than leaving the last one
    // in place.
    if (match && !match->Entries.empty() && match->Entries.front())
        CardList->SetDeck(match->Entries.front()->get_Deck());
    else
        CardList->SetDeck(nullptr);
}

void BattleHudController::PlayCardUsed(int index) {
    if (index == BattleHudNames::kSpecialCard) {
        if (View) View->PlaySpecialCardUsed(index);
        return;
    }
    if (CardList) CardList->RemoveCard(index);
}

void BattleHudController::OnAutoPlayRequest() {
    // Mode 2 is the versus match. Without a manager or its player controllers the mode is unknown,
    // and the request goes through.
    if (GameManager* const manager = GameManager::get_Instance();
        manager && manager->get_PlayerControllers() && manager->get_PlayerControllers()->get_MatchMode() == 2)
        return;
    const platform::Ref<platform::GameObject>& main = Parts[1];
    // View stands in only when part 1 is missing; a part 1 without the component ends the request.
    const platform::Ref<BattleHudView> view = main ? main->GetComponent<BattleHudView>() : View;
    if (!view) return;
    if (view->AutoPlayOverlay && view->AutoPlayOverlay->activeSelf()) return;
    view->EnableAutoPlay();
}

void BattleHudController::SetMessage(std::string text) {
    message_ = std::move(text);
    if (hud_ && hud_->get_MessageLabel()) hud_->get_MessageLabel()->SetText(message_);
}
