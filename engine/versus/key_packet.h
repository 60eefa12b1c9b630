#pragma once
// Packet type 1: consecutive frames of one player's keys. Frame numbers travel as s16. The entries
// live inside the packet, so filling and reading one never touches the heap.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "versus/network_game_manager.h"
#include "versus/packet_base.h"

class KeyPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = 1;
    static constexpr uint16_t kHeaderSize = 6;
    // The most a frame holds (its payload stays under 1020 bytes).
    static constexpr size_t kMaxEntries = (1019 - kHeaderSize) / 4;

    KeyPacket() = default;
    KeyPacket(uint8_t reserved, uint8_t keyTag) : reserved_(reserved), keyTag_(keyTag) {}

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override;
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override;
    bool Deserialize(const uint8_t* source, uint16_t length) override;

    // Entries past kMaxEntries are counted but not kept: the packet then no longer fits a frame.
    void append(const KeyEntry& entry) {
        if (count_ < kMaxEntries) entries_[count_] = entry;
        ++count_;
    }
    // Empties the packet for another use.
    void reset(uint8_t reserved, uint8_t keyTag) {
        reserved_ = reserved;
        keyTag_ = keyTag;
        count_ = 0;
    }
    uint8_t reserved() const { return reserved_; }
    uint8_t keyTag() const { return keyTag_; }
    std::span<const KeyEntry> entries() const { return {entries_.data(), std::min(count_, kMaxEntries)}; }

private:
    uint8_t reserved_ = 0;
    uint8_t keyTag_ = 0;
    size_t count_ = 0;
    std::array<KeyEntry, kMaxEntries> entries_;
};
