// Engine events reach the host's sixteen handlers with whatever value and payload the engine queued:
// a short, missing or odd payload is ignored or placed, never read past. The first byte picks the
// event, the next four are the value, the rest is the payload; the motion-head events take the
// address of the rest as their name (or none when it is empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/support/fuzz_event_input.h"

namespace {

// The input's event index selects a name from this table, and the event goes through
// BattleEventHub to a battle scene that World sets up beforehand. Most events carry the payload
// bytes as they are, while the two motion events carry a pointer to them as text. One frame runs
// after each dispatch. The last name belongs to no handler, so the unknown-event path is exercised
// too. An entry's position is its index, so reordering the table changes which event an existing
// input reaches.
constexpr const char* kEvents[] = {"gamesys_instance_chara",
                                   "gamesys_uninstance_chara",
                                   "gamesys_instance_item",
                                   "gamesys_uninstance_item",
                                   "gamesys_instance_voice",
                                   "gamesys_uninstance_voice",
                                   "gamesys_load_character_start",
                                   "gamesys_load_character_finish",
                                   "gamesys_battle_start",
                                   "gamesys_ko",
                                   "gamesys_timeup",
                                   BattleNativeBridge::kRoundPresentationEndEvent,
                                   "gamesys_use_card",
                                   BattleNativeBridge::kMotionStartEvent,
                                   BattleNativeBridge::kMotionEndEvent,
                                   "gamesys_battle_next_round",
                                   "not_an_engine_event"};
// Follows the table, at present 17 entries, so an added name can be picked without a change here.
constexpr std::size_t kEventCount = sizeof kEvents / sizeof kEvents[0];

// Holds the runtime and fills it with the bridge, the scene controller and two assets. The runtime
// member is constructed before the constructor body runs, so the objects created there already
// have it. The bridge comes first in the scene setup because its instance is asked for the load
// requests further down.
struct World {
    World() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterBattleTypes(registry);
        BattleNativeBridge::CreateInstance(
            platform::PrimitivePrefab::Line(),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
        platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        // Handles 0 and 1 name a model with a bone and an item.
        auto model = platform::GameObject::Create("model");
        auto bone = platform::GameObject::Create("R_Hand");
        bone->transform().SetParent(&model->transform());
        model->SetActive(false);
        LoadRequestStore& store = BattleNativeBridge::get_Instance()->get_LoadRequests();
        store.AddAsset(model);
        store.AddAsset(platform::GameObject::Create("item"));
        BattleNativeBridge::add_HostTextEvent(BattleNativeBridge::HostTextHandler(&OnText));
    }
    static void OnText(const HostTextEventArgs& args) { (void)args.Text.size(); }

    platform::Runtime runtime;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = FuzzWorld<World>();
    const std::optional<FuzzEventInput> input = FuzzEventInput::Read(data, size, kEventCount);
    if (!input) return 0;
    const char* event = kEvents[input->event];
    const int32_t value = input->value;
    const std::vector<uint8_t>& payload = input->payload;
    const std::string_view name(event);
    // The string_view makes this a comparison of text; comparing the two char pointers would
    // compare addresses.
    if (name == BattleNativeBridge::kMotionStartEvent || name == BattleNativeBridge::kMotionEndEvent) {
        // The copy adds the terminating zero that the payload bytes lack, and it has to live until
        // Dispatch returns because only its address is passed on.
        const std::string text(payload.begin(), payload.end());
        const char* pointer = payload.empty() ? nullptr : text.c_str();
        // The payload here is the pointer variable itself, so its size is that of a pointer even
        // when the name is null.
        BattleEventHub::get_Instance().Dispatch(event, value, &pointer, sizeof pointer);
    } else {
        // An empty vector's data() need not be null, so the no-payload case is passed as null with
        // size 0 explicitly.
        BattleEventHub::get_Instance().Dispatch(event, value, payload.empty() ? nullptr : payload.data(),
                                                static_cast<int>(payload.size()));
    }
    // One frame of 1/60 s, so that work a handler leaves to the frame loop runs under the input
    // that caused it.
    world.runtime.tick(1.0f / 60.0f);
    return 0;
}
