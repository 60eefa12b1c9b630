#pragma once
// The engine's events as the battle runner records and digests them, shared with every program that
// prints the runner's event digest (the battle scene demo among them). Header-only.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace BattleRunner {

// Events whose payload is the address of a motion name the engine keeps: the record holds the name.
inline bool carriesNamePointer(const std::string& event) {
    return event == "battle_player_end_mothead" || event == "battle_player_start_mothead";
}

// One event the engine sent, with the runner's clocks: the engine step since the battle's start
// message, and the battle frame (-1 before frame 0, see the key-script help).
struct EventRecord {
    int64_t step = 0;
    int64_t frame = -1;
    std::string name;
    int value = 0;
    std::vector<uint8_t> payload;
    int a = 0;
    int b = 0;
};

// Name, value and payload of an event as the engine sent it; a motion-name address becomes the name.
inline void fillEventRecord(EventRecord& record, std::string_view name, int value, const void* payload,
                            int size) {
    record.name.assign(name);
    record.value = value;
    record.payload.clear();
    if (payload && size == sizeof(const char*) && carriesNamePointer(record.name)) {
        // The address differs from run to run; the name it points to does not.
        const char* text = nullptr;
        std::memcpy(&text, payload, sizeof text);
        if (text) record.payload.assign(text, text + std::strlen(text));
    } else if (payload && size > 0) {
        const auto* bytes = static_cast<const uint8_t*>(payload);
        record.payload.assign(bytes, bytes + size);
    }
}

// A 64-bit FNV-1a digest of an event stream: per event its battle frame (8 bytes), name (with a
// closing zero byte), value (4 bytes), payload size (4 bytes) and payload bytes, numbers little
// endian. Equal streams give equal digests on every build.
class EventDigest {
public:
    static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr uint64_t kPrime = 0x100000001b3ull;

    void add(const EventRecord& event) {
        addNumber(static_cast<uint64_t>(event.frame), 8);
        addUnframed(event);
    }

    // The event without its frame: a versus side counts the steps it waited for the peer as frames.
    void addUnframed(const EventRecord& event) {
        addBytes(reinterpret_cast<const uint8_t*>(event.name.data()), event.name.size());
        addNumber(0, 1);
        addNumber(static_cast<uint32_t>(event.value), 4);
        addNumber(static_cast<uint32_t>(event.payload.size()), 4);
        addBytes(event.payload.data(), event.payload.size());
    }

    // A plain value's bytes, for digests of other traces.
    template <class T>
    void addValue(const T& value) {
        addBytes(reinterpret_cast<const uint8_t*>(&value), sizeof(T));
    }

    uint64_t value() const { return hash_; }

    // Sixteen lower-case hex digits.
    std::string text() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string digits(16, '0');
        for (int i = 0; i < 16; ++i) digits[15 - i] = kDigits[(hash_ >> (4 * i)) & 0xF];
        return digits;
    }

private:
    void addBytes(const uint8_t* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= kPrime;
        }
    }

    void addNumber(uint64_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ ^= (number >> (8 * i)) & 0xFF;
            hash_ *= kPrime;
        }
    }

    uint64_t hash_ = kOffsetBasis;
};

}  // namespace BattleRunner
