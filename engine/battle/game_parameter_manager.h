#pragma once
// Holder of the tunable battle rules: built-in defaults, then the "GameParam" record once the common
// data has loaded, then whatever keys the host overrides with message 11.
#include <cstdint>
#include <memory>

#include "base/game_parameter_record.h"
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

// "GPRD": game parameters as JSON text, parsed over the defaults when attached.
class GameParameterResourceData : public vesk::ResourceData {
public:
    // False for no bytes or a text that does not parse; the bytes are not kept.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override { record.reset(); }

    // Null until the first attach.
    std::unique_ptr<GameParameterRecord> record;
};

class GameParameterResourceHandle : public vesk::ResourceHandleBase<GameParameterResourceData> {};

class GameParameterManager {
public:
    static constexpr int32_t kApplyMessage = 11;
    static constexpr const char* kHandlerName = "GameParameterManager_ApplyGameParam";
    // Message 11 payload: the text's address (8 bytes), its length in bytes (int32), 4 spare bytes.
    static constexpr uint32_t kMessagePayloadSize = 16;
    static constexpr size_t kMessageLengthOffset = 8;
    // No parameter text comes near this; a larger length is a damaged message, not a text to read.
    static constexpr int32_t kMaxMessageTextLength = 1 << 20;

    // The global manager; null when none exists.
    static GameParameterManager* getInstance();
    // The global manager's record, or the defaults while there is none.
    static const GameParameterRecord& currentRules();
    // Creates the global manager when absent and returns it.
    static GameParameterManager* createInstance();
    static void destroyInstance();

    // Starts from the defaults and registers the message 11 handler when the event manager exists.
    GameParameterManager();
    ~GameParameterManager();
    GameParameterManager(const GameParameterManager&) = delete;
    GameParameterManager& operator=(const GameParameterManager&) = delete;

    // The current record; never null.
    const GameParameterRecord* getParam() const { return &record_; }

    // With a loaded resource: holds it and takes its whole record, undoing earlier overrides.
    // Anything else changes nothing.
    void apply(const GameParameterResourceHandle& resource);
    // The message 11 handler: parses the payload's text over the current record. A missing, short
    // or malformed payload, or a text that does not parse, changes nothing.
    void applyMessage(const void* data, uint32_t size);

private:
    GameParameterRecord record_;
    GameParameterResourceHandle resource_;
};
