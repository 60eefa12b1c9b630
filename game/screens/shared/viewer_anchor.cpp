/*
 * Builds a preview entry for a fighter and attaches to its model a marker that also positions the
 * viewer camera. CreateEntry comes first, and Attach needs that entry to have a controller object.
 * Attach registers the camera under the kind that Place later looks up, so placing has no effect
 * until something is registered there. The marker lives on the model's own object, so moving or
 * hiding the marker moves or hides the model.
 */
#include "game/screens/shared/viewer_anchor.h"

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_deck.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/match_host.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

std::shared_ptr<BattlePlayerEntry> ViewerAnchor::CreateEntry(const std::shared_ptr<OwnedUnitModel>& unit) {
    auto controllers = std::make_shared<BattlePlayerControllers>();
    controllers->set_MatchMode(BattlePlayerControllers::kViewerMode);
    if (IMatchHost* const host = ServiceLocator::Find<IMatchHost>()) host->set_PlayerControllers(controllers);
    controllers->ResetEntries();
    auto deck = std::make_shared<CardDeck>();
    // Without a unit the entry still comes back, with an empty deck and without Setup.
    if (unit) {
        const int character = unit->get_BaseCharacterId();
        for (const auto& [id, definition] : MasterDataStore::Instance().Cards) {
            // For character 7, a card of rarity 0 with FighterId 7 is added, while a rarity 1 card
            // or another fighter's card is passed over.
            if (definition && definition->Rarity == 0 && definition->FighterId == character)
                deck->get_Cards().push_back(OwnedCardModel::New(definition));
        }
        if (unit->get_Definition()) deck->set_FighterKey(unit->get_Definition()->Key);
        if (unit->get_InventoryInstance()) deck->set_FighterInstanceId(unit->get_InventoryInstance()->InstanceId);
    }
    auto entry = std::make_shared<BattlePlayerEntry>();
    entry->set_Unit(unit);
    entry->set_Deck(deck);
    // Setup runs after the unit and deck are in place, so it can rely on both.
    if (unit) entry->Setup();
    controllers->Entries.push_back(entry);
    return entry;
}

platform::Ref<ViewerAnchor> ViewerAnchor::Attach(const std::shared_ptr<BattlePlayerEntry>& entry,
                                                 const platform::Ref<WorldMarkerTarget>& anchor) {
    if (!entry || !entry->get_Controller()) {
        DebugLog::LogError(kNoController);
        return nullptr;
    }
    const platform::Ref<ViewerAnchor> model =
        entry->get_Controller()->gameObject().AddComponent<ViewerAnchor>();
    model->entry_ = entry;
    const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance();
    // Without a scene UI or viewer camera nothing is registered here, yet the marker is still
    // created and returned. The camera is not moved until Configure or Place is called.
    if (ui && ui->get_ViewerCamera()) ModeBehaviourSwitch::get_Instance()->Register(kKind, ui->get_ViewerCamera());
    if (ui) {
        ui->RegisterMarker(*model);
        ui->AttachMarker(*model, anchor);
    }
    if (anchor) anchor->FadeIn();
    return model;
}

platform::GameObject* ViewerAnchor::GetGameObject(const platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

void ViewerAnchor::Configure(float distance, float angle, float offsetX, float offsetY, float offsetZ) {
    Distance = distance;
    Angle = angle;
    Offset = {offsetX, offsetY, offsetZ};
    Place();
}

void ViewerAnchor::Place() {
    const platform::Ref<platform::Behaviour> placed = ModeBehaviourSwitch::get_Instance()->Get(kKind);
    if (!placed) return;
    const platform::Vector3 up{0.0f, 1.0f, 0.0f};
    // With the model at the origin facing +z, angle 90 turns forward to (1, 0, 0). Distance 10 and
    // no offset put the camera at (10, 0, 0), looking along (-1, 0, 0) at the model.
    const platform::Vector3 turned = platform::Quaternion::AngleAxis(Angle, up) * transform().forward();
    // The offset is scaled with the distance: 0.1 upward at distance 10 raises the camera by 1.
    // The rotation ignores the offset, so an offset shifts the model within the picture.
    placed->transform().setPosition(transform().position() + (turned + Offset) * Distance);
    placed->transform().setRotation(platform::Quaternion::LookRotation(-turned, up));
}

void ViewerAnchor::CycleCard() {
    const std::shared_ptr<CardDeck> deck = entry_ ? entry_->get_Deck() : nullptr;
    // An empty deck must stop here, as the modulo below would otherwise divide by zero.
    if (!deck || deck->get_Cards().empty()) return;
    const std::vector<platform::Ref<OwnedCard>>& cards = deck->get_Cards();
    // CardCursor is public and the deck may have shrunk, so an index out of range restarts at 0.
    // With three cards the cursor runs 0, 1, 2 and back to 0.
    if (CardCursor < 0 || CardCursor >= static_cast<int>(cards.size())) CardCursor = 0;
    entry_->set_PendingCard(cards[static_cast<std::size_t>(CardCursor)].as<OwnedCardModel>());
    CardCursor = (CardCursor + 1) % static_cast<int>(cards.size());
}

void ViewerAnchor::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // Cancels the tweens tied to this object, so none goes on working on it after the marker is
    // gone.
    platform::Tween::Cancel(gameObject());
}

void ViewerAnchor::UpdatePosition(platform::Camera& /*viewerCamera*/, const platform::Vector3& worldPoint) {
    // Puts the model itself on the world point. The camera is not placed again here, so it keeps
    // its position until the next Place.
    transform().setPosition(worldPoint);
}

void ViewerAnchor::SetMarkerVisible(bool visible) {
    gameObject().SetActive(visible);
}

platform::Ref<platform::GameObject> ViewerAnchor::get_MarkerObject() const {
    return platform::Ref<platform::GameObject>(&gameObject());
}
