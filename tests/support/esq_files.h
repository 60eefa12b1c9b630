/*
 * Builds sequence files in memory and makes broken variants of them. Events go into sequences,
 * sequences into file(), which has the data tool's writer produce the bytes; damagedFiles then
 * changes one thing in each copy of a good file. The damage is done at fixed byte positions, so
 * these must move along if the layout that the writer produces changes.
 */
#pragma once
// 'ESQ' files for tests, fuzz seeds and benchmarks, written with the data tool, and damaged copies
// of them.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/datatool/record_presentation_writers.h"

namespace esq_files {

// Gives the bit pattern, not the rounded value, so that a float fits an event's integer parameter:
// 1.0f becomes 0x3F800000.
inline uint32_t floatWord(float value) {
    uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

inline datatool::EventSequenceEvent event(int32_t frame, std::string name, int32_t type = 0, uint32_t p0 = 0,
                                          uint32_t p1 = 0) {
    datatool::EventSequenceEvent e;
    e.frame = frame;
    e.name = std::move(name);
    e.type = type;
    e.param0 = p0;
    e.param1 = p1;
    return e;
}

inline datatool::EventSequence sequence(std::string name, std::vector<datatool::EventSequenceEvent> events) {
    datatool::EventSequence s;
    s.name = std::move(name);
    s.events = std::move(events);
    return s;
}

inline std::vector<uint8_t> file(std::vector<datatool::EventSequence> sequences, int32_t version = 108) {
    datatool::EventSequenceSource source;
    source.version = version;
    source.sequences = std::move(sequences);
    return datatool::writeEventSequences(source);
}

// Overwrites four bytes in the machine's own byte order. The caller must make sure that at + 4 is
// within the bytes.
inline void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

// Start of the sequence records for a version.
inline size_t dataBase(int32_t version) {
    // Twelve bytes of header, with the version at 4 and the count at 8, then one 4-byte offset for
    // each slot; the number of slots depends on the version.
    return 12 + 4 * datatool::eventSequenceSlots(version);
}

// A small file of every damage the loader must refuse, from a good one of the version.
struct Damaged {
    const char* what;
    std::vector<uint8_t> bytes;
};

// The good file has two sequences, so the second offset, at byte 16, is in use as well.
inline std::vector<Damaged> damagedFiles(int32_t version = 107) {
    const std::vector<uint8_t> good =
        file({sequence("s0", {event(0, "evt_a"), event(5, "evt_b")}), sequence("s1", {event(3, "evt_c")})},
             version);
    const size_t base = dataBase(version);
    std::vector<Damaged> out;
    auto with = [&](const char* what, auto change) {
        // Each change starts from a fresh copy, so damages do not add up.
        std::vector<uint8_t> bytes = good;
        change(bytes);
        out.push_back({what, std::move(bytes)});
    };
    with("bad magic", [](auto& b) { b[0] = 'E'; });
    with("unknown version", [](auto& b) { put32(b, 4, 109); });
    // Ends in the middle of the count, which takes bytes 8 to 11.
    with("header cut", [](auto& b) { b.resize(10); });
    with("offset table cut", [&](auto& b) { b.resize(base - 1); });
    with("count above the table",
         [&](auto& b) { put32(b, 8, static_cast<uint32_t>(datatool::eventSequenceSlots(version) + 1)); });
    // Reads as -1 when taken as a signed number.
    with("negative count", [](auto& b) { put32(b, 8, 0xFFFFFFFFu); });
    with("offset outside the file", [](auto& b) { put32(b, 12, 0x7FFFFFF0u); });
    with("negative offset", [](auto& b) { put32(b, 16, 0x80000000u); });
    // Cuts through the 64-byte name at the start of the first record.
    with("record cut", [&](auto& b) { b.resize(base + 40); });
    with("last event cut", [](auto& b) { b.resize(b.size() - 1); });
    with("event count past the end", [&](auto& b) { put32(b, base + 72, 1000000); });
    with("sequence name unterminated", [&](auto& b) { std::memset(b.data() + base, 'n', 64); });
    // The first event starts 76 bytes into the record and its name 4 bytes later; filling all 64
    // bytes leaves no room for the closing zero.
    with("event name unterminated", [&](auto& b) { std::memset(b.data() + base + 76 + 4, 'e', 64); });
    return out;
}

}  // namespace esq_files
