#pragma once
// A text of the versus client with the index it belongs to; a fresh record is empty and belongs to
// no index (-1).
#include <cstdint>
#include <string>

struct VersusTextRecord {
    static constexpr int32_t kNoIndex = -1;

    VersusTextRecord() = default;

    std::string Text;
    int32_t Index = kNoIndex;
};
