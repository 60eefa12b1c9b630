#pragma once
// Packet type 1: consecutive frames of one player's keys. Frame numbers travel as s16.
#include <cstdint>
#include <deque>

#include "versus/network_game_manager.h"
#include "versus/packet_base.h"

class KeyPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = 1;
    static constexpr uint16_t kHeaderSize = 6;

    KeyPacket() = default;
    KeyPacket(uint8_t reserved, uint8_t keyTag) : reserved_(reserved), keyTag_(keyTag) {}

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override;
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override;
    bool Deserialize(const uint8_t* source, uint16_t length) override;

    void append(const KeyEntry& entry) { entries_.push_back(entry); }
    // Empties the packet for another send, keeping its storage.
    void reset(uint8_t reserved, uint8_t keyTag) {
        reserved_ = reserved;
        keyTag_ = keyTag;
        entries_.clear();
    }
    uint8_t reserved() const { return reserved_; }
    uint8_t keyTag() const { return keyTag_; }
    const std::deque<KeyEntry>& entries() const { return entries_; }

private:
    uint8_t reserved_ = 0;
    uint8_t keyTag_ = 0;
    std::deque<KeyEntry> entries_;
};
