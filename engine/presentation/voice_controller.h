#pragma once
// A fighter's voice bank on the host side, and the process-wide voice tables and per-player voice
// requests. The engine plays no sound: it has the host load the bank as an asset and instance it
// for a player, then names the cues to play in events.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "presentation/engine_resource_handles.h"

class VoiceSpeaker;

class VoiceController {
public:
    static constexpr const char* kInstanceEvent = "gamesys_instance_voice";
    static constexpr const char* kUninstanceEvent = "gamesys_uninstance_voice";
    static constexpr int kPlayerCount = 2;
    // Words a player's list holds until it is cleared; more are dropped. Scripts post a few a frame,
    // and a list nobody empties (the viewer runs no voices) must not grow without bound.
    static constexpr size_t kMaxRequests = 32;

    static bool buildVoiceTables();
    // Also drops the voice requests of both players.
    static void clearVoiceTables();
    static bool voiceTablesBuilt();

    static void initEventTable();
    static void clearEventTable();
    // The voice event name of an id 0..7, null outside the table or before it is built.
    static const char* eventName(int id);

    // Appends a voice request word to the list of the fighter's player (0 or 1); others are ignored,
    // and so is a word beyond kMaxRequests.
    static void addRequest(const VoiceSpeaker* fighter, uint32_t word);
    // Room for kMaxRequests words per player, so that a running battle posts without allocating.
    static void reserveRequests();
    // The words requested for the player since its list was last cleared; empty for other indexes.
    static const std::vector<uint32_t>& requests(int32_t playerIndex);
    static void clearRequests(int32_t playerIndex);

    VoiceController() = default;
    // Un-instances and gives the bank back.
    ~VoiceController();
    VoiceController(const VoiceController&) = delete;
    VoiceController& operator=(const VoiceController&) = delete;

    // Requests the bank "Sound_Voice_%03d". The bank already held answers true at once; any other
    // id first gives the held bank back. False for -1 and when the request could not be made.
    bool loadVoice(int32_t bankId);
    // The host has answered the request, with the bank or with a failure: a character without a
    // voice bank still fights.
    bool isVoiceLoaded() const;

    // Asks the host to instance the loaded bank for the player. Nothing without an event queue or
    // while the bank is not loaded.
    void instance(int32_t playerIndex);
    // Nothing while not instanced.
    void uninstance();
    // Un-instances and gives the bank back; the bank id becomes -1.
    void releaseVoice();

    int32_t bankId() const { return bankId_; }
    int32_t instancedPlayer() const { return instancedPlayer_; }

private:
    int32_t bankId_ = -1;
    VoiceResourceHandle voice_;
    int32_t instancedPlayer_ = -1;
};
