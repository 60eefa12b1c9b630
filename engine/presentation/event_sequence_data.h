#pragma once
// One loaded event sequence: a named list of timed events, from an 'ESQ' file.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct EventSequenceEvent {
    int32_t frame = 0;
    std::string name;
    int32_t type = 0;
    // 32-bit words: s32 or f32 bits, as the type reads them; 0 where the type carries none.
    uint32_t param0 = 0;
    uint32_t param1 = 0;

    int32_t intParam(int index) const { return static_cast<int32_t>(index == 0 ? param0 : param1); }
    float floatParam(int index) const {
        const uint32_t word = index == 0 ? param0 : param1;
        float value = 0.0f;
        std::memcpy(&value, &word, sizeof(value));
        return value;
    }
};

struct stEventSequenceData {
    int32_t dataId = 0;
    std::string name;
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::vector<EventSequenceEvent> events;
};
