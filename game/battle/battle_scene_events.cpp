// The scene's engine-event handlers and its small HUD and sound operations.
#include <cstdio>
#include <cstring>

#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/game_manager.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/special_move_screen_effect.h"
#include "game/framework/to_object_pool.h"
#include "game/services/battle_event_hub.h"
#include "game/services/bgm_player.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/sound_manager.h"

namespace {

// Copies the bytes with memcpy because an event payload carries no alignment promise. Nothing here
// checks the payload's length, so the caller must first make sure that offset + 4 bytes exist.
int32_t readInt(const void* data, std::size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, sizeof value);
    return value;
}

float readFloat(const void* data, std::size_t offset) {
    float value = 0.0f;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, sizeof value);
    return value;
}

// Drops the cue silently when there is no sound manager, so callers need no check of their own.
void playCue(const std::string& cue) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(cue);
}

// Looks the instance up on each call instead of caching it. The result can be null, which is why
// the handlers below test it before use.
platform::Ref<BattleSceneController> scene() { return BattleSceneController::get_Instance(); }

// Writes the direction and then raises Changed on the first effect object found. With no such
// object in the scene the request is lost, not queued.
void setScreenEffect(float direction) {
    if (const platform::Ref<SpecialMoveScreenEffect> effect =
            platform::Object::FindObjectOfType<SpecialMoveScreenEffect>()) {
        effect->Direction = direction;
        effect->Changed = true;
    }
}

// The two handlers that need no scene, made once for every subscription.
const BattleEventHandler& stopVoicesHandler() {
    static const BattleEventHandler handler = [](int, const void*, int) { BattleVoicePlayer::StopAll(); };
    return handler;
}

const BattleEventHandler& clearEffectsHandler() {
    static const BattleEventHandler handler = [](int, const void*, int) {
        // Null entries are skipped because Destroy takes a reference.
        for (const platform::Ref<platform::GameObject>& object :
             platform::GameObject::FindGameObjectsWithTag(BattleSceneNames::kPooledEffectTag))
            if (object) TOObjectPool::Destroy(*object);
    };
    return handler;
}

}  // namespace

void BattleSceneController::SubscribeEngineEvents() {
    namespace names = BattleSceneNames;
    BattleEventHub& hub = BattleEventHub::get_Instance();
    // Stores the token of each subscription in subscriptions_, so the whole set shares the
    // lifetime of that list. The lambda holds hub by reference and is used only inside this
    // method.
    const auto on = [this, &hub](const char* name, BattleEventHandler handler) {
        subscriptions_.push_back(hub.Subscribe(name, std::move(handler)));
    };
    // Handlers reach the scene through the instance: a token outliving it calls nothing.
    on(names::kExitRequestEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnExitRequest();
    });
    on(names::kStopVoicesEvent, stopVoicesHandler());
    on(names::kClearEffectsEvent, clearEffectsHandler());
    on(names::kDamageEvent, [](int value, const void* data, int size) {
        if (const auto s = scene()) s->OnDamage(value, data, size);
    });
    on(names::kHudShowEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->SetGaugePartsVisible(true);
    });
    on(names::kHudHideEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->SetGaugePartsVisible(false);
    });
    on(names::kCharacterLightEvent, [](int, const void* data, int size) {
        if (const auto s = scene()) s->OnCharacterLight(0, data, size);
    });
    // The side comes from the event's name, not from its payload: this event passes 1 and the one
    // above passes 0, with the same payload layout.
    on(names::kCharacterLightSide1Event, [](int, const void* data, int size) {
        if (const auto s = scene()) s->OnCharacterLight(1, data, size);
    });
    on(names::kLightAnimationStartEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnLightAnimationStart();
    });
    on(names::kLightResetEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnLightReset();
    });
    on(names::kStageLightEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnStageLight();
    });
    on(names::kWinnerLightEvent, [](int value, const void*, int) {
        if (const auto s = scene()) s->OnWinnerLight(value);
    });
    on(names::kMusicStartEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnMusicStart();
    });
    on(names::kMusicEndEvent, [](int, const void*, int) {
        if (const auto s = scene()) s->OnMusicEnd();
    });
    on(names::kSpecialStartEvent, [](int value, const void*, int) {
        if (const auto s = scene()) s->OnSpecialStart(value, true);
    });
    // Shares OnSpecialStart with the voiced event. Passing false drops the voice and also changes
    // the screen effect's direction from -1 to 0.
    on(names::kSpecialStartSilentEvent, [](int value, const void*, int) {
        if (const auto s = scene()) s->OnSpecialStart(value, false);
    });
    on(names::kSpecialEndEvent, [](int value, const void*, int) {
        if (const auto s = scene()) s->OnSpecialEnd(value);
    });
    on(names::kSpecialVoiceEvent, [](int value, const void*, int) {
        if (const auto s = scene()) s->OnSpecialVoice(value);
    });
}

// The payload is read as far as its size allows: damage at offset 0 needs 4 bytes, the flag at
// offset 8 needs 12, and the position at offsets 16 to 27 needs 28. A 16-byte payload therefore
// gives damage and flag but leaves the position at the origin.
void BattleSceneController::OnDamage(int32_t player, const void* data, int32_t size) {
    if (!data || size < 4 || !hud_ || !hud_->View) return;
    if (player != 0 && player != 1) return;
    // Switching a player's damage numbers off also stops battleEvent_ for that player, because the
    // method returns before both.
    if (!damageNumbersShown_[static_cast<std::size_t>(player)]) return;
    const int32_t damage = readInt(data, 0);
    platform::Vector3 position{0.0f, 0.0f, 0.0f};
    // The engine's x axis is mirrored in the scene.
    if (size >= 28) position = {-readFloat(data, 16), readFloat(data, 20), readFloat(data, 24)};
    // Zero and negative amounts neither show a number nor reach battleEvent_.
    if (damage < 1) return;
    hud_->View->ShowDamageNumber(damage, position);
    const int32_t flag = size >= 12 ? readInt(data, 8) : 0;
    // A nonzero flag still shows the number but keeps the hit from battleEvent_ listeners. A
    // payload too short to hold the flag counts as 0 and is reported.
    if (flag == 0) battleEvent_.Invoke(player, damage);
}

void BattleSceneController::OnCardUsed(int32_t player, int32_t cardIndex) {
    // Recorded before any filtering, so uses by either player count, even when there is no HUD or
    // the card is the special one.
    lastCardUse_ = {player, cardIndex};
    ++cardUses_;
    const bool local = player == localPlayerIndex_;
    if (cardIndex == kSpecialCard) {
        // The special card is not in the removable lists: either player's use returns from this
        // block, and only the local player's gives an animation and a cue.
        if (!local) return;
        if (hud_ && hud_->View) hud_->View->PlaySpecialCardUsed(kSpecialCard);
        playCue(BattleSceneNames::kSpecialCardCue);
        return;
    }
    if (local && hud_ && hud_->CardList) {
        hud_->CardList->RemoveCard(cardIndex);
        playCue(BattleSceneNames::kCardUseCue);
        // Any local index other than 1 reads slot 0, which keeps the subscript inside the two
        // sides.
        const int32_t hits = comboHits_[static_cast<std::size_t>(localPlayerIndex_ == 1 ? 1 : 0)];
        if (hits > 0) {
            char count[16];
            // The count is padded to two digits, so 5 hits ask for "se_combo_05" and 12 hits for
            // "se_combo_12". It plays in addition to the card-use cue.
            std::snprintf(count, sizeof count, BattleSceneNames::kComboCueFormat, hits);
            playCue(std::string(BattleSceneNames::kComboCuePrefix) + count);
        }
    }
    const int32_t other = localPlayerIndex_ == 0 ? 1 : 0;
    if (player == other && hud_ && hud_->OpponentCardList) hud_->OpponentCardList->RemoveCard(cardIndex);
}

void BattleSceneController::OnCharacterLight(int side, const void* data, int32_t size) {
    // The payload's first integer becomes the preset id as plain decimal text, without padding: 7
    // selects "7", while OnWinnerLight would ask for "007".
    if (data && size >= 4 && EffectDriver)
        EffectDriver->Select(std::to_string(readInt(data, 0)), side, stageName_);
    // Runs even when no preset was selected, so the receivers are bound again on every
    // character-light event.
    SetupPlayerModels();
}

void BattleSceneController::OnWinnerLight(int32_t flag) {
    char id[16];
    // Any nonzero flag picks the second character. The id is padded to three digits, so character
    // 12 gives "012"; the buffer has room for any 32-bit value.
    std::snprintf(id, sizeof id, BattleSceneNames::kWinnerLightIdFormat, characterIds_[flag != 0 ? 1 : 0]);
    if (EffectDriver) EffectDriver->Select(id, 0, stageName_);
    SetupPlayerModels();
}

void BattleSceneController::OnStageLight() {
    if (EffectDriver) EffectDriver->Replay();
    SetupPlayerModels();
}

void BattleSceneController::OnLightAnimationStart() {
    if (EffectDriver) EffectDriver->Play();
}

void BattleSceneController::OnLightReset() {
    if (EffectDriver) EffectDriver->CaptureCurrent();
}

void BattleSceneController::OnMusicStart() {
    // The empty-name test also protects the next line, since substr(1) throws on an empty string.
    // Engine mode 3 starts no music here, and OnMusicEnd leaves it alone in the same way.
    if (engineMode_ == 3 || !BgmPlayer::get_Instance() || stageName_.empty()) return;
    // The track name is the stage name without its first character, so a stage "s12" plays "12".
    SoundManager::PlayBgm(stageName_.substr(1));
}

void BattleSceneController::OnMusicEnd() {
    if (engineMode_ == 3 || !BgmPlayer::get_Instance()) return;
    SoundManager::StopBgm();
}

void BattleSceneController::OnSpecialStart(int32_t player, bool withVoice) {
    if (player != 0 && player != 1) return;
    // Set before the voice plays because OnSpecialVoice and OnSpecialEnd both depend on this flag:
    // later voice events for a player count only while it is true.
    specialActive_[static_cast<std::size_t>(player)] = true;
    setScreenEffect(withVoice ? -1.0f : 0.0f);
    if (withVoice) BattleVoicePlayer::Play(player, BattleSceneNames::kSpecialStartVoiceCue, true);
}

void BattleSceneController::OnSpecialEnd(int32_t player) {
    if (player != 0 && player != 1) return;
    specialActive_[static_cast<std::size_t>(player)] = false;
    BattleVoicePlayer::StopTracked(player);
    // The closing direction waits until both sides are done. If both are active and player 0 ends
    // first, the effect stays as it is until player 1 ends too.
    if (!specialActive_[0] && !specialActive_[1]) setScreenEffect(1.0f);
}

void BattleSceneController::OnSpecialVoice(int32_t player) {
    // The range test must come first, as it guards the subscript. A voice event arriving before
    // the start or after the end is ignored.
    if ((player == 0 || player == 1) && specialActive_[static_cast<std::size_t>(player)])
        BattleVoicePlayer::Play(player, BattleSceneNames::kSpecialVoiceCue, false);
}

void BattleSceneController::OnExitRequest() {
    if (const platform::Ref<platform::GameObject> object =
            platform::GameObject::Find(BattleSceneNames::kSubSceneLoaderObject)) {
        if (const platform::Ref<BattleSubSceneLoader> loader = object->GetComponent<BattleSubSceneLoader>()) {
            loader->ExitFlag = 1;
            Close();
        }
    }
    // With a game manager the scene leaves through LeaveState; without one it closes directly.
    if (GameManager::get_Instance())
        SetState(&BattleSceneController::LeaveState, "Leave");
    else
        Close();
}

void BattleSceneController::ShowHudMessage(bool show, const std::string& text) {
    if (!hud_) return;
    // The text is set before the part is shown, so the old message does not appear first. When
    // hiding, the text argument is ignored and the previous message stays in the HUD.
    if (show) hud_->SetMessage(text);
    hud_->SetPartActive(0, show);
}

void BattleSceneController::UpdateTouchTrail(bool touching, float x, float y) {
    // Touch state and position are kept even when the marker cannot be drawn.
    trailTouching_ = touching;
    trailPosition_ = {x, y};
    if (!hud_ || !hud_->TouchMarker || !hud_->TouchMarker->gameObject().activeInHierarchy()) return;
    TouchMarkerView& marker = *hud_->TouchMarker;
    marker.SetScreenPosition(x, y);
    // Compares with what the marker last showed, not with the previous touch. A touch that began
    // while the marker was inactive is therefore still shown on the first call after it becomes
    // active, and Show or Hide runs only on a change.
    if (touching == trailShown_) return;
    trailShown_ = touching;
    if (touching)
        marker.Show();
    else
        marker.Hide();
}

void BattleSceneController::PlayCardSelectCue(int32_t cardIndex) {
    playCue(cardIndex == kSpecialCard ? BattleSceneNames::kSpecialCardSelectCue : BattleSceneNames::kCardSelectCue);
}

void BattleSceneController::PlayCardCue() { playCue(BattleSceneNames::kCardSelectCue); }

void BattleSceneController::PlayFixedCue() { playCue(BattleSceneNames::kFixedCue); }

void BattleSceneController::RegisterModeBehaviours() {
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    if (!modes) return;
    const std::pair<int, const char*> kinds[] = {{4, BattleSceneNames::kPresentationBehaviourObject},
                                                 {3, BattleSceneNames::kBattleBehaviourObject}};
    for (const auto& [kind, name] : kinds) {
        // A behaviour already registered for the kind wins; the lookup by object name is only a
        // fallback. A missing object or component leaves that kind unregistered and the loop goes
        // on.
        if (modes->Get(kind)) continue;
        const platform::Ref<platform::GameObject> object = platform::GameObject::Find(name);
        if (!object) continue;
        if (const platform::Ref<platform::Behaviour> behaviour = object->GetComponent<platform::Behaviour>())
            modes->Register(kind, behaviour);
    }
}

namespace {

std::function<void()>& playerModelsHook() {
    // Allocated once and never freed, so the hook stays usable while other static objects are
    // being destroyed.
    static auto* hook = new std::function<void()>;
    return *hook;
}

}  // namespace

// Replaces the previous hook; there is one for the whole process, not one per scene. An empty
// function removes it.
void BattleSceneController::SetPlayerModelsHook(std::function<void()> hook) { playerModelsHook() = std::move(hook); }

// Binds each existing model's lighting receiver to its player index and then calls the hook.
// Without a host neither happens, but a missing model or receiver only skips that player. The true
// argument includes receivers on inactive children.
void BattleSceneController::SetupPlayerModels() {
    BattleNativeBridge* const host = GetHost();
    if (!host) return;
    for (int p = 0; p < 2; ++p) {
        const platform::Ref<platform::GameObject> model = host->GetPlayerModel(p);
        if (!model) continue;
        if (const platform::Ref<CharacterLightingReceiver> receiver =
                model->GetComponentInChildren<CharacterLightingReceiver>(true))
            receiver->Bind(p);
    }
    if (const std::function<void()>& hook = playerModelsHook()) hook();
}
