#pragma once
// "BFTB": the buff table, one JSON document of timed effects addressed by id, loaded with the common
// battle data. The fighters' buff slots copy an entry when a buff is added.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

// One buff of the table; the defaults are those of a key that is missing.
struct BuffTableEntry {
    int32_t id = 0;
    int32_t type = 0;
    float effectValue = 0.0f;
    float occurRate = 0.0f;       // percent
    float effectFrames = 0.0f;    // duration; negative: unlimited
    float intervalFrames = 0.0f;  // frames between effects; negative: every frame
    uint8_t ignoreAttribute = 0;  // a fighter of this nonzero attribute is not affected
    std::string hitEvent;
    std::string effectEvent;
    int32_t icon = 0;
};

class BuffTableResourceData : public vesk::ResourceData {
public:
    using Entries = std::map<int32_t, BuffTableEntry>;

    // Empties the table, then parses the bytes as the JSON table. False for no bytes, a text that
    // does not parse or a top level that is not an array.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override { entries_.clear(); }

    // Empties the table and reads it from text; the same results as attach.
    bool parse(const char* text, size_t length);

    const Entries& entries() const { return entries_; }
    // The entry of that id; null when the table has none.
    const BuffTableEntry* find(int32_t id) const;

private:
    Entries entries_;
};

class BuffTableResourceHandle : public vesk::ResourceHandleBase<BuffTableResourceData> {};
