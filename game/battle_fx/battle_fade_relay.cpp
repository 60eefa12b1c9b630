/*
 * Links two hub events and two direct calls to components on named scene objects. Start subscribes
 * the fade handlers, and each request looks its target up again when it runs, so no target is kept
 * between calls and an absent object makes the request do nothing more. The subscription is the
 * only state held, and OnDestroy releases it.
 */
#include "game/battle_fx/battle_fade_relay.h"

#include "game/battle/battle_bridge_toggle.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/battle_fx/screen_fade_overlay.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"

namespace {

// Tests the object before asking for its component, so a name not in the scene gives null and
// callers need a single check.
template <class T>
platform::Ref<T> ComponentOfNamed(std::string_view name) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void BattleFadeRelay::Start() {
    // The handlers capture nothing, since FadeIn and FadeOut are static and work without this
    // relay's state.
    subscription_ = BattleEventHub::get_Instance().SubscribeAll({
        {BattleFxNames::kFadeInEvent, [](int, const void*, int) { FadeIn(); }},
        {BattleFxNames::kFadeOutEvent, [](int, const void*, int) { FadeOut(); }},
    });
}

void BattleFadeRelay::FadeIn() {
    DebugLog::Log(BattleFxNames::kFadeInLog);
    if (const auto overlay = ComponentOfNamed<ScreenFadeOverlay>(BattleFxNames::kFadeOverlayObject))
        overlay->StartFadeIn();
}

void BattleFadeRelay::FadeOut() {
    DebugLog::Log(BattleFxNames::kFadeOutLog);
    if (const auto overlay = ComponentOfNamed<ScreenFadeOverlay>(BattleFxNames::kFadeOverlayObject))
        overlay->StartFadeOut();
}

void BattleFadeRelay::EnableBridge() {
    DebugLog::Log(BattleFxNames::kBridgeEnableLog);
    if (const auto toggle = ComponentOfNamed<BattleBridgeToggle>(BattleFxNames::kBridgeToggleObject)) toggle->Enable();
}

void BattleFadeRelay::DisableBridge() {
    if (const auto toggle = ComponentOfNamed<BattleBridgeToggle>(BattleFxNames::kBridgeToggleObject)) toggle->Disable();
}

void BattleFadeRelay::OnDestroy() {
    subscription_.Dispose();
    BaseBehaviour::OnDestroy();
}
