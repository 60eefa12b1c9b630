/*
 * Connects the native battle engine to the scene's objects. Register hands the engine static entry
 * functions, which look up the single bridge and forward to it behind an exception barrier. Engine
 * events go from OnEvent to the event hub, and the subscriptions made by CreateInstance bring them
 * back here to create or destroy models, items and voices, set round flags or drive the scene
 * controller. Events name their assets by handles into the store that the resource loop also works
 * on. Without a bridge the entries give neutral results, and Shutdown finishes the pending
 * resource work before it destroys anything.
 */
#include "game/battle/battle_native_bridge.h"

#include <cstring>
#include <exception>
#include <map>
#include <utility>

#include "game/battle/battle_debug_draw.h"
#include "game/battle/battle_debug_text.h"
#include "game/battle/battle_launch_setup.h"
#include "game/battle/battle_resource_loop.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_core_callbacks.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle/game_manager.h"
#include "game/battle/screen_capture.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"

namespace {

// The observer belongs to the process and not to a bridge, so it stays set across Shutdown and a
// later CreateInstance.
BattleNativeBridge::EventObserver& eventObserver() {
    static BattleNativeBridge::EventObserver observer;
    return observer;
}

// Owned through this raw pointer: CreateInstance allocates the bridge and Shutdown deletes it. The
// entry functions test it at each call, so it must be null whenever no bridge exists.
BattleNativeBridge* instance = nullptr;

// The order is part of the contract, because IndexOfBone returns the position in this list:
// "POSITION" is 0, "Chest" is 4 and "Head" is 7. Inserting a name shifts the index of all that
// follow.
std::vector<std::string> defaultBoneNames() {
    return {"POSITION",   "KOSHI_jnt",    "Spine1",    "Spine2",     "Chest",      "KUBI",
            "Neck",       "Head",         "BASE",      "THROW_NULL", "EXTRA05",    "L_Shoulder",
            "L_UpperArm", "L_ForeArm",    "L_Hand",    "R_Shoulder", "R_UpperArm", "R_ForeArm",
            "R_Hand",     "L_FingerBase", "L_Thumb1",  "L_Thumb2",   "L_Thumb3",   "L_Index1",
            "L_Index2",   "L_Index3",     "L_Middle1", "L_Middle2",  "L_Middle3",  "L_Ring1",
            "L_Ring2",    "L_Ring3",      "L_Pinky1",  "L_Pinky2",   "L_Pinky3",   "R_FingerBase",
            "R_Thumb1",   "R_Thumb2",     "R_Thumb3",  "R_Index1",   "R_Index2",   "R_Index3"};
}

std::vector<std::string>& boneNames() {
    static std::vector<std::string> names = defaultBoneNames();
    return names;
}

// Kind names by resource-code entry, in the order they are filed; entries 8, 19, 23 and 24 have none.
constexpr std::array<std::pair<int, std::string_view>, BattleNativeBridge::kKindCount> kKinds = {{
    {6, "esq"},  {1, "atd"},  {0, "mhd"},  {2, "ath"},  {3, "yrd"},  {9, "bftb"}, {10, "cid"}, {11, "vbn"},
    {13, "omo"}, {14, "nhb"}, {16, "hhd"}, {15, "sb"},  {17, "efl"}, {18, "efs"}, {12, "sbi"}, {7, "gprd"},
    {20, "shd"}, {21, "lmp"}, {22, "cam"}, {25, "bgm"}, {4, "drp"},  {5, "cprm"},
}};

// Built once, on first use, by turning the entry numbers of kKinds into type codes. Since emplace
// keeps an existing key, the kind filed first would win if two entries had the same code.
const std::map<int32_t, std::string_view>& kindTable() {
    static const std::map<int32_t, std::string_view> table = [] {
        std::map<int32_t, std::string_view> built;
        for (const auto& [entry, kind] : kKinds) built.emplace(BattleResourceCodes::Code(entry), kind);
        return built;
    }();
    return table;
}

// Guards the handler list below. Both are process-wide, so host text subscriptions do not depend
// on a bridge being alive.
std::mutex& hostTextMutex() {
    static std::mutex mutex;
    return mutex;
}
MulticastDelegate<const HostTextEventArgs&>& hostTextHandlers() {
    static MulticastDelegate<const HostTextEventArgs&> handlers;
    return handlers;
}

void logFailure(const char* what) {
    DebugLog::LogError(std::string(BattleNativeBridge::kCallbackFailed) + what);
}

// Runs a callback body for the engine: nothing may unwind into the engine's C frames.
template <class R, class F>
R guarded(R neutral, F&& body) {
    // An exception ends here as a log line and the engine receives the caller's neutral value,
    // such as 0 for input bits or 1 for a resource load. The second handler catches thrown types
    // that do not derive from std::exception.
    try {
        return body();
    } catch (const std::exception& error) {
        logFailure(error.what());
    } catch (...) {
        logFailure("unknown error");
    }
    return neutral;
}

// Wraps a body without a result in one that returns a dummy 0, so that both kinds of callback
// share the same exception handling.
template <class F>
void guardedVoid(F&& body) {
    guarded(0, [&] {
        body();
        return 0;
    });
}

// Building a string_view from a null pointer is undefined, so a null text from the engine becomes
// an empty view.
std::string_view textOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// The static entry functions handed to the engine; each forwards to the instance.
void entryMessage(const char* text) {
    guardedVoid([&] {
        if (instance) instance->OnMessage(textOf(text));
    });
}
void entryReleaseData(void* data) {
    guardedVoid([&] {
        if (instance) instance->OnReleaseData(data);
    });
}
// Returns 0 only when OnLoadResource returns false; true, a missing bridge and an exception all
// give 1. The locals start as null and 0, so without a bridge the engine still reads defined
// outputs, and either output pointer may be null.
int entryLoadResource(int typeCode, const char* name, int flags, void** dataOut, int* sizeOut) {
    void* data = nullptr;
    int32_t size = 0;
    const int result = guarded(1, [&] {
        return !instance || instance->OnLoadResource(typeCode, textOf(name), flags, data, size) ? 1 : 0;
    });
    if (dataOut) *dataOut = data;
    if (sizeOut) *sizeOut = size;
    return result;
}
void entryReleaseEngineResource(int handle) {
    guardedVoid([&] {
        if (instance) instance->OnReleaseEngineResource(handle);
    });
}
uint32_t entryGetInput(int player) {
    return guarded(0u, [&] { return instance ? instance->OnGetInput(player) : 0u; });
}
void entryNotifyA(int a, int b, int c) {
    guardedVoid([&] {
        if (instance) instance->OnNotifyA(a, b, c);
    });
}
void entryNotifyB(int a, int b, int c) {
    guardedVoid([&] {
        if (instance) instance->OnNotifyB(a, b, c);
    });
}
void entryNotifyC(int a, int b, int c) {
    guardedVoid([&] {
        if (instance) instance->OnNotifyC(a, b, c);
    });
}
void entryNotifyD(int a, int b) {
    guardedVoid([&] {
        if (instance) instance->OnNotifyD(a, b);
    });
}
void entryFrameBegin() {
    guardedVoid([&] {
        if (instance) instance->OnFrameBegin();
    });
}
void entryFrameEnd() {
    guardedVoid([&] {
        if (instance) instance->OnFrameEnd();
    });
}
void entryNamedValue(int id, const char* name, float value) {
    guardedVoid([&] {
        if (instance) instance->OnNamedValue(id, textOf(name), value);
    });
}
void entryNamedValue2(int id, const char* name, float a, float b) {
    guardedVoid([&] {
        if (instance) instance->OnNamedValue2(id, textOf(name), a, b);
    });
}
int entryUnused(int value) {
    return guarded(0, [&] { return instance ? instance->OnUnused(value) : 0; });
}
void entryEvent(const char* name, int value, const void* data, int size, int a, int b) {
    guardedVoid([&] {
        if (instance) instance->OnEvent(textOf(name), value, data, size, a, b);
    });
}

// The payload of "gamesys_instance_item".
struct ItemAttachment {
    // The first three floats of Position and Scale are used and the fourth is ignored; Rotation
    // uses all four.
    float Position[4];
    float Rotation[4];
    float Scale[4];
    int32_t Handle;
    char Bone[10];
    char Padding[2];
};
// Three 16-byte vectors, a 4-byte handle, 10 name bytes and 2 bytes of padding give 48 + 4 + 10 +
// 2 = 64. The payload is copied over this struct byte for byte, so a change in layout would
// misread it.
static_assert(sizeof(ItemAttachment) == 64);

// Returns true, after logging the event's name, when the payload cannot be read; callers then
// leave at once. Null data counts as short whatever size says, and a payload longer than needed is
// accepted.
bool payloadShort(std::string_view event, const void* data, int32_t size, int32_t needed) {
    if (data && size >= needed) return false;
    DebugLog::LogError(std::string(BattleNativeBridge::kShortPayload) + std::string(event));
    return true;
}

// Copies the bytes because the engine's pointer need not be aligned for an int. The caller must
// have checked that at least four bytes are there.
int32_t readInt(const void* data) {
    int32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The last transform of that name at or below the root, in hierarchy order, over active objects.
platform::Transform* lastNamed(platform::Transform& root, std::string_view name) {
    // The root is the first candidate, and its own active state is not tested.
    platform::Transform* found = root.gameObject().name() == name ? &root : nullptr;
    for (int i = 0; i < root.childCount(); ++i) {
        platform::Transform& child = root.GetChild(i);
        // An inactive child hides its whole subtree from the search, including active objects
        // below it.
        if (!child.gameObject().activeSelf()) continue;
        // Each later match replaces the earlier one: if the first and third children both contain
        // the name, the third child's transform is returned. A match below an object likewise
        // beats the object itself.
        if (platform::Transform* below = lastNamed(child, name)) found = below;
    }
    return found;
}

// Keeps skinned meshes updating while no camera sees them.
void setOffscreenUpdate(platform::GameObject& root) {
    for (const auto& renderer : root.GetComponentsInChildren<platform::SkinnedMeshRenderer>(false))
        renderer->setUpdateWhenOffscreen(true);
}

}  // namespace

void BattleNativeBridge::CreateInstance(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                                        platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box) {
    // A second call keeps the existing bridge and drops the prefabs it was given.
    if (instance) return;
    instance =
        new BattleNativeBridge(std::move(line), std::move(sphere), std::move(cylinder), std::move(box));
    // Runs after the pointer is set, so a handler triggered from now on already finds the bridge
    // through get_Instance.
    instance->SubscribeEngineEvents();
}

BattleNativeBridge* BattleNativeBridge::get_Instance() {
    return instance;
}

BattleNativeBridge::BattleNativeBridge(platform::PrimitivePrefab line, platform::PrimitivePrefab sphere,
                                       platform::PrimitivePrefab cylinder, platform::PrimitivePrefab box) {
    // Debug helpers that already exist are reused, and then the prefabs passed in here go unused.
    // Shutdown releases both helpers in either case.
    if (!BattleDebugDraw::get_Instance())
        BattleDebugDraw::Create(std::move(line), std::move(sphere), std::move(cylinder), std::move(box));
    if (!BattleDebugText::get_Instance()) BattleDebugText::Create();
    guard_ = std::make_unique<int>(0);
    loop_ = std::make_unique<BattleResourceLoop>(store_, stopped_);
    playersReady_ = charactersLoaded_ = roundActive_ = false;
}

// The event handlers capture this, so the subscription has to end before the members go. After
// Shutdown, which has already unsubscribed, the call does nothing.
BattleNativeBridge::~BattleNativeBridge() {
    UnsubscribeEngineEvents();
    if (instance == this) instance = nullptr;
}

void BattleNativeBridge::Register(bool asynchronous) {
    // The callbacks set below hold no bridge. Each entry reads the current instance when it is
    // called, so destroying a bridge leaves the engine with no pointer to it.
    BattleCoreNative::RegisterInterface(asynchronous);
    // Plain function pointers: they stay valid for the process, so nothing needs caching beyond them.
    BattleCoreNative::SetMessageCallback(&entryMessage);
    BattleCoreNative::SetReleaseDataCallback(&entryReleaseData);
    BattleCoreNative::SetLoadResourceCallback(&entryLoadResource);
    BattleCoreNative::SetReleaseEngineResourceCallback(&entryReleaseEngineResource);
    BattleCoreNative::SetGetInputCallback(&entryGetInput);
    BattleCoreNative::SetNotifyCallbackA(&entryNotifyA);
    BattleCoreNative::SetNotifyCallbackB(&entryNotifyB);
    BattleCoreNative::SetNotifyCallbackC(&entryNotifyC);
    BattleCoreNative::SetNotifyCallbackD(&entryNotifyD);
    BattleCoreNative::SetFrameBeginCallback(&entryFrameBegin);
    BattleCoreNative::SetFrameEndCallback(&entryFrameEnd);
    BattleCoreNative::SetNamedValueCallback(&entryNamedValue);
    BattleCoreNative::SetNamedValue2Callback(&entryNamedValue2);
    BattleCoreNative::SetUnusedCallback(&entryUnused);
    BattleCoreNative::SetEventCallback(&entryEvent);
}

// Only players 0 and 1 have input; any other number reads as no bits set.
uint32_t BattleNativeBridge::OnGetInput(int32_t player) {
    return player == 0 || player == 1 ? touchInput_.GetInput(player) : 0u;
}

void BattleNativeBridge::OnFrameBegin() {
    // Must come first: the touch trail and the player entries below both read the state that this
    // refreshes. The trail needs a scene and the entries need controllers, and either may be
    // missing.
    touchInput_.Update();
    if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance()) {
        const std::array<float, 2> position = touchInput_.TouchPosition();
        scene->UpdateTouchTrail(touchInput_.IsTouching(), position[0], position[1]);
    }
    if (controllers_) controllers_->UpdateEntries(touchInput_);
}

// Advances the resource loop by one step per engine frame; StopResourceRequests instead runs it to
// its end.
void BattleNativeBridge::OnFrameEnd() {
    loop_->Resume();
}

void BattleNativeBridge::set_EventObserver(EventObserver observer) {
    eventObserver() = std::move(observer);
}

void BattleNativeBridge::OnEvent(std::string_view name, int32_t value, const void* data, int32_t size,
                                 int32_t, int32_t) {
    // The observer sees the event before the hub's subscribers, this bridge's own handlers among
    // them, have acted on it. The two trailing integers of the engine's event are not passed on.
    if (const EventObserver& observer = eventObserver()) observer(name, value, data, size);
    BattleEventHub::get_Instance().Dispatch(name, value, data, size);
}

void BattleNativeBridge::OnReleaseEngineResource(int32_t handle) {
    store_.Release(handle);
}

int32_t BattleNativeBridge::OnUnused(int32_t) {
    return 0;
}

// The conversion keeps the bit pattern, so -1 sets all 32 bits.
void BattleNativeBridge::AddInputBits(int32_t bits) {
    touchInput_.AddInputBits(static_cast<uint32_t>(bits));
}

void BattleNativeBridge::SetPlayerModel(int32_t player, const platform::Ref<platform::GameObject>& prefab) {
    // The old model goes before the new prefab is checked, so passing a null prefab simply empties
    // the slot.
    ReleasePlayerModel(player);
    if (player < 0 || player >= kPlayerCount || !prefab) return;
    const platform::Ref<platform::GameObject> clone = platform::Object::Instantiate(prefab);
    if (!clone) return;
    models_[static_cast<std::size_t>(player)] = clone;
    // A copy starts with the prefab's own transform; the reset puts every model at the origin,
    // unrotated and at unit scale.
    clone->transform().setPosition({0.0f, 0.0f, 0.0f});
    clone->transform().setRotation(platform::Quaternion::identity());
    clone->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    setOffscreenUpdate(*clone);
    if (const platform::Ref<FighterModelRig> rig = clone->GetComponent<FighterModelRig>()) {
        // The index is set before Subscribe so that the rig already knows its player when its
        // first update arrives.
        rig->PlayerIndex = player;
        rig->Subscribe();
    }
}

// Can be called for an empty slot or an invalid player. The slot is cleared explicitly, so
// GetPlayerModel returns null from here on, whenever the object itself disappears.
void BattleNativeBridge::ReleasePlayerModel(int32_t player) {
    if (player < 0 || player >= kPlayerCount) return;
    platform::Ref<platform::GameObject>& model = models_[static_cast<std::size_t>(player)];
    if (model) platform::Object::Destroy(model);
    model = nullptr;
}

void BattleNativeBridge::AttachPlayerItem(int32_t player, std::string_view bone,
                                          const platform::Ref<platform::GameObject>& prefab,
                                          const platform::Vector3& position,
                                          const platform::Quaternion& rotation,
                                          const platform::Vector3& scale) {
    // As with the model, the old item is released first, so a null prefab leaves the player
    // without one.
    ReleasePlayerItem(player);
    if (player < 0 || player >= kPlayerCount || !prefab) return;
    const platform::Ref<platform::GameObject> item = platform::Object::Instantiate(prefab);
    if (!item) return;
    items_[static_cast<std::size_t>(player)][0] = item;
    if (const platform::Ref<platform::GameObject> model = models_[static_cast<std::size_t>(player)]) {
        // In hierarchy order, so the last transform of that name wins.
        if (platform::Transform* parent = lastNamed(model->transform(), bone))
            item->transform().SetParent(parent, false);
    }
    // The pose is set after parenting because its values count in the bone's space. Without a
    // model or a matching bone the item has no parent, and the same values then act as world
    // values.
    item->transform().setLocalPosition(position);
    item->transform().setLocalRotation(rotation);
    item->transform().setLocalScale(scale);
}

void BattleNativeBridge::ReleasePlayerItem(int32_t player) {
    if (player < 0 || player >= kPlayerCount) return;
    platform::Ref<platform::GameObject>& item = items_[static_cast<std::size_t>(player)][0];
    if (item) platform::Object::Destroy(item);
    item = nullptr;
}

platform::Ref<platform::GameObject> BattleNativeBridge::GetPlayerModel(int32_t player) const {
    return player >= 0 && player < kPlayerCount ? models_[static_cast<std::size_t>(player)]
                                                : platform::Ref<platform::GameObject>();
}

platform::Ref<platform::GameObject> BattleNativeBridge::GetPlayerItem(int32_t player) const {
    return player >= 0 && player < kPlayerCount ? items_[static_cast<std::size_t>(player)][0]
                                                : platform::Ref<platform::GameObject>();
}

void BattleNativeBridge::SetPlayerModelActive(int32_t player, bool active) {
    const platform::Ref<platform::GameObject> model = GetPlayerModel(player);
    // Returning on an equal state limits the bone refresh below to a real change from inactive to
    // active.
    if (!model || model->activeSelf() == active) return;
    model->SetActive(active);
    if (!active) return;
    // Refreshes the bones at the moment of activation, so the model does not appear in the pose it
    // had when it was hidden.
    if (const platform::Ref<FighterModelRig> rig = model->GetComponent<FighterModelRig>())
        rig->ApplyBoneTransforms();
}

void BattleNativeBridge::SubscribeEngineEvents() {
    // A second subscription would run each handler twice per event, for example instantiating a
    // model and then replacing it at once.
    if (engineSubscription_) return;
    // The scene controller is looked up when an event arrives and not captured here, so handlers
    // follow a change of scene and ignore events that come while there is none.
    const auto scene = [] { return BattleSceneController::get_Instance(); };
    std::vector<BattleEventBinding> table;
    table.reserve(kEventCount);
    table.emplace_back("gamesys_instance_chara",
                       [this](int value, const void* data, int size) { OnInstanceChara(value, data, size); });
    table.emplace_back("gamesys_uninstance_chara",
                       [this](int value, const void*, int) { ReleasePlayerModel(value); });
    table.emplace_back("gamesys_instance_item",
                       [this](int value, const void* data, int size) { OnInstanceItem(value, data, size); });
    table.emplace_back("gamesys_uninstance_item",
                       [this](int value, const void*, int) { ReleasePlayerItem(value); });
    table.emplace_back("gamesys_instance_voice",
                       [this](int value, const void* data, int size) { OnInstanceVoice(value, data, size); });
    table.emplace_back("gamesys_uninstance_voice",
                       [this](int value, const void*, int) { OnUninstanceVoice(value); });
    // playersReady_ rises when character loading starts and charactersLoaded_ when it finishes.
    // roundActive_ rises at battle start and falls again when the round presentation ends.
    table.emplace_back("gamesys_load_character_start",
                       [this](int, const void*, int) { playersReady_ = true; });
    table.emplace_back("gamesys_load_character_finish",
                       [this](int, const void*, int) { charactersLoaded_ = true; });
    table.emplace_back("gamesys_battle_start", [this](int, const void*, int) { roundActive_ = true; });
    table.emplace_back("gamesys_ko", [scene](int value, const void*, int) {
        if (const auto s = scene()) s->set_RoundEndCode(value);
    });
    // A time-up stores the fixed code 3 in the field where a knock-out stores the value sent with
    // its event.
    table.emplace_back("gamesys_timeup", [scene](int, const void*, int) {
        if (const auto s = scene()) s->set_RoundEndCode(3);
    });
    table.emplace_back(kRoundPresentationEndEvent,
                       [this](int, const void*, int) { OnRoundPresentationEnd(); });
    table.emplace_back("gamesys_use_card",
                       [this](int value, const void* data, int size) { OnUseCard(value, data, size); });
    table.emplace_back(kMotionStartEvent, [this](int value, const void* data, int size) {
        OnMotionHead(kMotionStartEvent, 0, value, data, size);
    });
    table.emplace_back(kMotionEndEvent, [this](int value, const void* data, int size) {
        OnMotionHead(kMotionEndEvent, 1, value, data, size);
    });
    table.emplace_back("gamesys_battle_next_round", [scene](int, const void*, int) {
        if (const auto s = scene()) s->StartFollowingRound();
    });
    // All bindings share one subscription, so a single Dispose removes them together.
    engineSubscription_ = BattleEventHub::get_Instance().SubscribeAll(table);
}

// Clearing the handle makes repeated calls harmless, which matters because both Shutdown and the
// destructor come through here.
void BattleNativeBridge::UnsubscribeEngineEvents() {
    if (!engineSubscription_) return;
    engineSubscription_->Dispose();
    engineSubscription_.reset();
}

void BattleNativeBridge::OnInstanceChara(int32_t value, const void* data, int32_t size) {
    if (payloadShort("gamesys_instance_chara", data, size, 4)) return;
    const int32_t handle = readInt(data);
    // Players count from 0 in events and from 1 in the log, so value 0 is logged as 1. Widening to
    // 64 bits first keeps the addition from overflowing at the largest int32_t.
    DebugLog::Log(std::string(kModelLog) + std::to_string(static_cast<int64_t>(value) + 1) + ", handle " +
                  std::to_string(handle));
    const platform::Ref<platform::Object> asset = store_.GetAsset(handle);
    // A handle that is unknown or leads to another asset type never reaches SetPlayerModel, so the
    // current model stays in place.
    if (auto* prefab = dynamic_cast<platform::GameObject*>(asset.get())) SetPlayerModel(value, prefab);
}

void BattleNativeBridge::OnInstanceItem(int32_t value, const void* data, int32_t size) {
    if (payloadShort("gamesys_instance_item", data, size, static_cast<int32_t>(sizeof(ItemAttachment))))
        return;
    ItemAttachment record{};
    std::memcpy(&record, data, sizeof record);
    // The bone name holds at most its ten bytes, terminated or not.
    const std::string bone(record.Bone, strnlen(record.Bone, sizeof record.Bone));
    DebugLog::Log(std::string(kItemLog) + std::to_string(static_cast<int64_t>(value) + 1) + ", handle " +
                  std::to_string(record.Handle));
    const platform::Ref<platform::Object> asset = store_.GetAsset(record.Handle);
    auto* prefab = dynamic_cast<platform::GameObject*>(asset.get());
    // Returning before AttachPlayerItem leaves the item the player already holds untouched.
    if (!prefab) return;
    AttachPlayerItem(value, bone, prefab, {record.Position[0], record.Position[1], record.Position[2]},
                     {record.Rotation[0], record.Rotation[1], record.Rotation[2], record.Rotation[3]},
                     {record.Scale[0], record.Scale[1], record.Scale[2]});
}

void BattleNativeBridge::OnInstanceVoice(int32_t value, const void* data, int32_t size) {
    if (payloadShort("gamesys_instance_voice", data, size, 4)) return;
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    // The event's value is an index into the scene's voice objects, so the range comes from that
    // container and not from the player count.
    if (!scene || value < 0 || value >= static_cast<int32_t>(scene->get_VoiceObjects().size())) return;
    const platform::Ref<platform::Object> asset = store_.GetAsset(readInt(data));
    // A handle without an asset leaves the slot as it was, unlike an asset of the wrong type,
    // which empties it.
    if (!asset) return;
    // Only a scene object is placed; an asset of another type leaves the element empty.
    platform::Ref<platform::GameObject> voice;
    if (auto* prefab = dynamic_cast<platform::GameObject*>(asset.get())) {
        voice = platform::Object::Instantiate(platform::Ref<platform::GameObject>(prefab),
                                              &scene->gameObject().transform(), false);
    }
    scene->get_VoiceObjects()[static_cast<std::size_t>(value)] = voice;
}

void BattleNativeBridge::OnUninstanceVoice(int32_t value) {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene || value < 0 || value >= static_cast<int32_t>(scene->get_VoiceObjects().size())) return;
    // Taken by reference, so that the assignment below clears the scene's own slot and not a local
    // copy.
    platform::Ref<platform::GameObject>& voice = scene->get_VoiceObjects()[static_cast<std::size_t>(value)];
    if (!voice) return;
    platform::Object::Destroy(voice);
    voice = nullptr;
}

void BattleNativeBridge::OnRoundPresentationEnd() {
    // Comes before the capture lookup, so the round ends even in a scene without a capture object.
    roundActive_ = false;
    const platform::Ref<platform::GameObject> capture = platform::GameObject::Find(kCaptureObjectName);
    if (!capture) return;
    if (const platform::Ref<ScreenCapture> effect = capture->GetComponent<ScreenCapture>())
        effect->Reset();
}

void BattleNativeBridge::OnUseCard(int32_t value, const void* data, int32_t size) {
    if (payloadShort("gamesys_use_card", data, size, 4)) return;
    if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance())
        scene->OnCardUsed(value, readInt(data));
}

void BattleNativeBridge::OnMotionHead(std::string_view event, int32_t kind, int32_t value, const void* data,
                                      int32_t size) {
    // Checked first so that, with nobody listening, motion events cost no payload work and log
    // nothing.
    if (!HasHostTextSubscribers()) return;
    const char* name = nullptr;
    // The payload holds a pointer to the name, not its characters, so one pointer's worth of bytes
    // is copied: 8 on a 64-bit build. A short payload leaves name null and is handled like a null
    // pointer.
    if (data && size >= static_cast<int32_t>(sizeof name)) std::memcpy(&name, data, sizeof name);
    if (!name) {
        // Called only for its log line: null data always counts as short, so the result needs no
        // check.
        payloadShort(event, nullptr, 0, 1);
        return;
    }
    RaiseHostText(HostTextEventArgs{name, kind, value});
}

void BattleNativeBridge::StopResourceRequests() {
    // Makes the call repeatable; the loop is drained only the first time.
    if (stopped_) return;
    BattleCoreNative::StopResourceRequests();
    stopped_ = true;
    // Blocks until Resume reports that nothing is left. The engine has been told to stop and the
    // flag is set beforehand, so the loop runs its remaining steps in the stopped state.
    while (loop_->Resume()) {
    }
}

void BattleNativeBridge::Shutdown() {
    BattleNativeBridge* host = instance;
    if (!host) return;
    // Resource work ends before anything it might use is destroyed, and the handlers go before the
    // models and items, so no event can create a new one in a slot already emptied.
    host->StopResourceRequests();
    host->UnsubscribeEngineEvents();
    for (int player = 0; player < kPlayerCount; ++player) host->ReleasePlayerModel(player);
    for (int player = 0; player < kPlayerCount; ++player) host->ReleasePlayerItem(player);
    host->Dispose();
    // Cleared before the delete, so an engine callback during destruction finds no bridge instead
    // of a half-destroyed one.
    instance = nullptr;
    delete host;
    BattleDebugDraw::Release();
    BattleDebugText::Release();
}

// Searches in list order, so the first of two equal names wins. An unknown name gives 0, which is
// also the index of the first bone; callers cannot tell the two apart by the result.
int BattleNativeBridge::IndexOfBone(std::string_view name) {
    const std::vector<std::string>& names = boneNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return 0;
}

const std::vector<std::string>& BattleNativeBridge::BoneNames() {
    return boneNames();
}

// Replaces the list for the whole process. Indices taken from IndexOfBone earlier may then refer
// to other bones.
void BattleNativeBridge::SetBoneNames(std::vector<std::string> names) {
    boneNames() = std::move(names);
}

// An unknown code gives an empty view. The views refer to string literals, so a caller may keep
// them.
std::string_view BattleNativeBridge::KindName(int32_t typeCode) {
    const auto& table = kindTable();
    const auto it = table.find(typeCode);
    return it == table.end() ? std::string_view() : it->second;
}

// Resolves the path by its text alone, without looking at the file system. For "a/./b/../c" it
// keeps a, drops the dot, keeps b, removes b at the double dot and keeps c, giving "a/c".
std::string BattleNativeBridge::NormalizePath(std::string_view path) {
    std::vector<std::string_view> kept;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") {
            if (kept.empty()) {
                kept.push_back(part);
            } else {
                kept.pop_back();
            }
        } else if (part != ".") {
            // Empty parts are kept like names, so a leading slash survives: "/a" splits into an
            // empty part and a, which join to "/a" again.
            kept.push_back(part);
        }
        // Tested after the part is handled, so the text behind the last slash, or a path with no
        // slash, is still processed.
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out += '/';
        out += kept[i];
    }
    return out;
}

void BattleNativeBridge::add_HostTextEvent(const HostTextHandler& handler) {
    const std::lock_guard lock(hostTextMutex());
    hostTextHandlers().Add(handler);
}

void BattleNativeBridge::remove_HostTextEvent(const HostTextHandler& handler) {
    const std::lock_guard lock(hostTextMutex());
    hostTextHandlers().Remove(handler);
}

// The answer can be out of date once the lock is released; it serves to skip work, not to promise
// that a handler will run.
bool BattleNativeBridge::HasHostTextSubscribers() {
    const std::lock_guard lock(hostTextMutex());
    return !hostTextHandlers().empty();
}

void BattleNativeBridge::RaiseHostText(const HostTextEventArgs& args) {
    MulticastDelegate<const HostTextEventArgs&> handlers;
    {
        const std::lock_guard lock(hostTextMutex());
        // The handlers run on a copy, outside the lock. std::mutex is not recursive, so a handler
        // that subscribed or unsubscribed under the lock would block on its own thread. The price
        // is that a handler removed during a raise may still be called by it.
        handlers = hostTextHandlers();
    }
    handlers.Invoke(args);
}

std::shared_ptr<BattlePlayerControllers> BattleNativeBridge::BuildMatchFromSetup(
    const BattleLaunchSetup& setup, bool withStrength, float strength, const std::shared_ptr<OwnedUnitModel>& first,
    const std::shared_ptr<OwnedUnitModel>& second) {
    auto match = std::make_shared<BattlePlayerControllers>();
    auto player = std::make_shared<BattlePlayerEntry>();
    auto opponent = std::make_shared<BattlePlayerEntry>();
    player->set_Unit(first);
    opponent->set_Unit(second);
    // Without the flag the strength argument is ignored and the opponent's entry keeps its initial
    // value.
    if (withStrength) opponent->set_CpuStrength(strength);
    // The links between the entries are raw pointers; the match's Entries own both objects, so a
    // link holds only as long as the other entry is kept alive.
    player->set_Opponent(opponent.get());
    opponent->set_Opponent(player.get());
    match->Entries = {player, opponent};
    match->set_MatchType(BattlePlayerControllers::kDebugMatch);
    match->set_StageData(setup.label);
    // The value is passed on unchanged as a float: the default 60 becomes 60.0, and -1, for no
    // limit, becomes -1.0.
    match->set_RoundTime(static_cast<float>(setup.battleParam));
    match->set_SubmitResult(false);
    // The manager receives the match before the decks are set, so code reached from Setup can
    // already find it there. Without a manager the match is still built and returned.
    if (GameManager* const manager = GameManager::get_Instance()) manager->set_PlayerControllers(match);
    for (std::size_t i = 0; i < match->Entries.size(); ++i) {
        BattlePlayerEntry& entry = *match->Entries[i];
        entry.set_PlayerIndex(static_cast<int32_t>(i));
        // An entry without a unit gets its index but no deck and no Setup. Where there is a unit,
        // the deck is assigned first so that Setup runs with it in place.
        if (entry.get_Unit()) {
            entry.set_Deck(BattleSceneController::BuildFighterDeck(entry.get_Unit()->CharacterId));
            entry.Setup();
        }
    }
    return match;
}
