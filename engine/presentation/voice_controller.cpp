/*
 * Keeps two separate things: process-wide flags and request lists shared by all controllers, and
 * one voice bank per controller. A bank goes through loadVoice(), a wait until isVoiceLoaded(),
 * instance() and finally releaseVoice(), which the destructor also runs. The host learns of
 * instancing only through events pushed to the queue, while request words just collect in the
 * player's list until it is cleared.
 */
#include "presentation/voice_controller.h"

#include <array>
#include <cstddef>
#include <memory>

#include "presentation/event_queue.h"
#include "presentation/voice_speaker.h"

namespace {
bool g_voiceTablesBuilt = false;
bool g_eventTableBuilt = false;
std::array<std::vector<uint32_t>, VoiceController::kPlayerCount> g_requests;

constexpr std::array<const char*, 8> kVoiceEvents = {
    "evt_sound_voice_attack1", "evt_sound_voice_attack2", "evt_sound_voice_damage1",
    "evt_sound_voice_damage2", "evt_sound_voice_ko",      "evt_sound_voice_kiai",
    "evt_sound_voice_cry",     "evt_sound_voice_dead",
};

bool isPlayer(int32_t playerIndex) {
    // The unsigned cast lets one comparison reject negative indexes too: -1 becomes 4294967295.
    return static_cast<uint32_t>(playerIndex) < static_cast<uint32_t>(VoiceController::kPlayerCount);
}
}  // namespace

bool VoiceController::buildVoiceTables() {
    g_voiceTablesBuilt = true;
    return true;
}

void VoiceController::clearVoiceTables() {
    g_voiceTablesBuilt = false;
    // The lists are emptied but keep their capacity, so room made by reserveRequests() lasts.
    for (int32_t player = 0; player < kPlayerCount; ++player) clearRequests(player);
}

bool VoiceController::voiceTablesBuilt() {
    return g_voiceTablesBuilt;
}

void VoiceController::initEventTable() {
    g_eventTableBuilt = true;
}

void VoiceController::clearEventTable() {
    g_eventTableBuilt = false;
}

const char* VoiceController::eventName(int id) {
    if (!g_eventTableBuilt || id < 0 || id >= static_cast<int>(kVoiceEvents.size())) return nullptr;
    return kVoiceEvents[static_cast<std::size_t>(id)];
}

void VoiceController::addRequest(const VoiceSpeaker* fighter, uint32_t word) {
    if (!fighter || !isPlayer(fighter->voicePlayer())) return;
    std::vector<uint32_t>& list = g_requests[static_cast<size_t>(fighter->voicePlayer())];
    if (list.size() < kMaxRequests) list.push_back(word);
}

void VoiceController::reserveRequests() {
    for (std::vector<uint32_t>& list : g_requests) list.reserve(kMaxRequests);
}

const std::vector<uint32_t>& VoiceController::requests(int32_t playerIndex) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<uint32_t> kNone;
    return isPlayer(playerIndex) ? g_requests[static_cast<size_t>(playerIndex)] : kNone;
}

void VoiceController::clearRequests(int32_t playerIndex) {
    if (isPlayer(playerIndex)) g_requests[static_cast<size_t>(playerIndex)].clear();
}

VoiceController::~VoiceController() {
    releaseVoice();
}

bool VoiceController::loadVoice(int32_t bankId) {
    if (bankId == bankId_) return true;
    // Must come before the new id is stored, since releaseVoice() sets the id to -1.
    releaseVoice();
    if (bankId == -1) return false;
    bankId_ = bankId;
    return voice_.load(bankId);
}

bool VoiceController::isVoiceLoaded() const {
    const uint32_t state = voice_.getStatus();
    // A failure counts as an answer, so that waiting for the bank ends; instance() makes its own
    // check that the bank is ready.
    return state == vesk::ResourceData::kLoaded || state == vesk::ResourceData::kFailed;
}

void VoiceController::instance(int32_t playerIndex) {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue || !voice_.isReady()) return;
    queue->push(kInstanceEvent, playerIndex,
                std::make_unique<EventManager::Holder<int32_t>>(voice_.getEngineAssetId()));
    // Remembered so that uninstance() addresses the same player without being told.
    instancedPlayer_ = playerIndex;
}

void VoiceController::uninstance() {
    EventQueue* queue = EventQueue::getInstance();
    // Without a queue the player stays recorded, and a later call can still send the event.
    if (instancedPlayer_ < 0 || !queue) return;
    queue->push(kUninstanceEvent, instancedPlayer_);
    instancedPlayer_ = -1;
}

void VoiceController::releaseVoice() {
    // The event is pushed while the bank is still held; only then is the handle given up. A
    // repeated call pushes nothing more, as the player is already -1.
    uninstance();
    voice_.reset();
    bankId_ = -1;
}
