// Engine events reach the battle scene's eighteen handlers with whatever value and payload the engine
// queued: a short, missing or odd payload is ignored, never read past, and every presentation object
// the handlers touch is there (a HUD with all its parts, lights, the screen effect). The first byte
// picks the event, the next four are the value, the rest is the payload.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/special_move_screen_effect.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "tests/support/fuzz_event_input.h"

namespace {

namespace names = BattleSceneNames;

constexpr const char* kEvents[] = {
    names::kExitRequestEvent,      names::kStopVoicesEvent,      names::kClearEffectsEvent,
    names::kDamageEvent,           names::kHudShowEvent,         names::kHudHideEvent,
    names::kCharacterLightEvent,   names::kCharacterLightSide1Event, names::kLightAnimationStartEvent,
    names::kLightResetEvent,       names::kStageLightEvent,      names::kWinnerLightEvent,
    names::kMusicStartEvent,       names::kMusicEndEvent,        names::kSpecialStartEvent,
    names::kSpecialStartSilentEvent, names::kSpecialEndEvent,    names::kSpecialVoiceEvent};
constexpr std::size_t kEventCount = sizeof kEvents / sizeof kEvents[0];

struct World {
    World() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        scene->SubscribeEngineEvents();
        hud = platform::GameObject::Create("Hud")->AddComponent<BattleHudController>();
        for (std::size_t i = 0; i < BattleHudController::kPartCount; ++i)
            hud->Parts[i] = platform::GameObject::Create("Part");
        hud->View = platform::GameObject::Create("View")->AddComponent<BattleHudView>();
        hud->CardList = platform::GameObject::Create("Cards")->AddComponent<BattleCardList>();
        hud->OpponentCardList = platform::GameObject::Create("Opponent")->AddComponent<BattleOpponentCardList>();
        scene->set_Hud(hud);
        scene->EffectDriver = platform::GameObject::Create("Lights")->AddComponent<LightingPresetLibrary>();
        platform::GameObject::Create("Effect")->AddComponent<SpecialMoveScreenEffect>();
    }

    platform::Runtime runtime;
    platform::Ref<BattleSceneController> scene;
    platform::Ref<BattleHudController> hud;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::optional<FuzzEventInput> input = FuzzEventInput::Read(data, size, kEventCount);
    if (!input) return 0;
    const std::vector<uint8_t>& payload = input->payload;
    BattleEventHub::get_Instance().Dispatch(kEvents[input->event], input->value,
                                            payload.empty() ? nullptr : payload.data(),
                                            static_cast<int>(payload.size()));
    return 0;
}
