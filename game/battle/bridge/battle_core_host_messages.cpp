/*
 * Turns each host request into one EngineSendEvent call with a message id. A request travels in
 * one of three forms: a payload struct with its size, nothing at all, or a bare number in the
 * pointer argument. Text and the player record need native memory, which is built before the send
 * and released after it.
 */
#include "game/battle/bridge/battle_core_host_messages.h"

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/native_text.h"

namespace {

// The engine gets the address and the byte size of the struct itself, so Payload must be the exact
// record type that belongs to the id.
template <class Payload>
void post(int32_t id, const Payload& payload) {
    BattleCoreNative::EngineSendEvent(id, &payload, static_cast<int32_t>(sizeof payload));
}

void postEmpty(int32_t id) {
    BattleCoreNative::EngineSendEvent(id, nullptr, 0);
}

// A flag-like message carries its value in the pointer argument itself.
void postValueAsPointer(int32_t id, uintptr_t value) {
    // The pointer is a number and must not be dereferenced. Zero becomes a null pointer with size
    // 0, so SetAutoPlay(false) has the same arguments as an empty message and differs only by its
    // id.
    BattleCoreNative::EngineSendEvent(id, reinterpret_cast<const void*>(value), 0);
}

void postValueText(int32_t id, int32_t value, std::string_view text) {
    BattleValueTextPayload payload{};
    payload.Value = value;
    payload.Text = NativeText::Copy(text);
    post(id, payload);
    // The copy can go only after the post, because the payload holds just a pointer to it.
    NativeText::Free(payload.Text);
}

template <class T>
void resizeTo(std::vector<T>& values, size_t count) {
    // Growing appends value-initialized elements and shrinking drops them from the end: 5 cards
    // become 9 with four blank ones, 11 lose the last two.
    if (values.size() != count) values.resize(count);
}

}  // namespace

void BattleCoreMessages::SetPlayer(BattlePlayerSetup& setup) {
    resizeTo(setup.Cards, BattlePlayerSetup::kCardCount);
    resizeTo(setup.Extra, BattlePlayerSetup::kExtraCount);
    BattlePlayerSetupRecord native;
    BattlePlayerSetupMarshal::ToNative(setup, native);
    post(BATTLE_MESSAGE_SET_PLAYER, native);
    // The record is released only once the post has returned, as the engine reads it during the
    // send.
    BattlePlayerSetupMarshal::CleanUp(native);
}

void BattleCoreMessages::Start() {
    postEmpty(BATTLE_MESSAGE_START);
}

void BattleCoreMessages::SetBattleParams(int32_t a, int32_t b) {
    post(BATTLE_MESSAGE_SET_BATTLE_PARAMS, BattleIntPairPayload{a, b});
}

void BattleCoreMessages::SetStage(int32_t stageId, int32_t parameter) {
    post(BATTLE_MESSAGE_SET_STAGE, BattleIntPairPayload{stageId, parameter});
}

void BattleCoreMessages::ViewerChangeMotion(int32_t player, std::string_view motion) {
    postValueText(BATTLE_MESSAGE_VIEWER_CHANGE_MOTION, player, motion);
}

void BattleCoreMessages::ViewerSetModelVisible(int32_t player, int32_t visible) {
    post(BATTLE_MESSAGE_VIEWER_SET_MODEL_VISIBLE, BattleIntPairPayload{player, visible});
}

void BattleCoreMessages::SetAutoPlay(bool on) {
    postValueAsPointer(BATTLE_MESSAGE_SET_AUTO_PLAY, on ? 1u : 0u);
}

void BattleCoreMessages::RequestRetire() {
    postEmpty(BATTLE_MESSAGE_REQUEST_RETIRE);
}
void BattleCoreMessages::NotifySceneReady() {
    postEmpty(BATTLE_MESSAGE_NOTIFY_SCENE_READY);
}

void BattleCoreMessages::SetPlayerMode(int32_t player, int32_t value) {
    post(BATTLE_MESSAGE_SET_PLAYER_MODE, BattleIntPairPayload{player, value});
}

void BattleCoreMessages::AddPlayerCard(int32_t player, int32_t cardId, int32_t flag) {
    post(BATTLE_MESSAGE_ADD_PLAYER_CARD, BattleIntTriplePayload{player, cardId, flag});
}

void BattleCoreMessages::SetPlayerSwitch(int32_t player, int32_t value) {
    post(BATTLE_MESSAGE_SET_PLAYER_SWITCH, BattleIntPairPayload{player, value});
}

void BattleCoreMessages::PostDebugCommand(int32_t value, std::string_view text) {
    postValueText(BATTLE_MESSAGE_DEBUG_COMMAND, value, text);
}

DebugStateRecord BattleCoreMessages::QueryDebugState() {
    DebugStateRecord record;
    BattleDebugStateRequest request{};
    // The reply comes back through this address, so the record must outlive the post. The pointer
    // travels as a 64-bit integer, which keeps the field's width the same on 32-bit and 64-bit
    // builds. If nothing is written, the caller gets the zeroed bytes.
    request.Buffer = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(record.Bytes.data()));
    request.Size = static_cast<int32_t>(record.Bytes.size());
    request.Kind = BATTLE_DEBUG_STATE_REQUEST_KIND;
    post(BATTLE_MESSAGE_QUERY_DEBUG_STATE, request);
    return record;
}

void BattleCoreMessages::SetDebugSwitch6(uint32_t value) {
    postValueAsPointer(BATTLE_MESSAGE_DEBUG_SWITCH_6, value);
}
void BattleCoreMessages::SetDebugSwitch7(uint32_t value) {
    postValueAsPointer(BATTLE_MESSAGE_DEBUG_SWITCH_7, value);
}
