#pragma once
// "YRD": the named hit reactions that every fighter shares. An attack names a reaction per hit
// situation; the reaction tells how the direction of the hit is chosen and which reaction motion
// each direction shifts to.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/resource/data_file_container.h"
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

// How a reaction picks its direction index from the hit's angle relative to the fighter's facing.
enum class YarareDirectionType : uint8_t {
    kFourWays = 0,      // front, back and the two sides
    kFrontBack = 1,     // front and back
    kSides = 2,         // the two sides
    kFrontBackAlt = 3,  // front and back, as 1
    kFixed = 4,         // always index 0; so is every value above 5
    kFixedTurned = 5,   // always index 0, the direction turned by half a turn
};

// The direction a hit reaction takes: which motion plays and the angle within its sector (turns).
struct YarareDirection {
    int index = 0;
    float sectorAngle = 0.0f;
};

// One relocated reaction record; the texts point into the attached bytes.
struct PlayerYarareRecord {
    static constexpr int kDirectionCount = 4;

    uint32_t index = 0;  // position in file order
    uint8_t directionType = 0;
    const char* name = nullptr;
    std::array<const char*, kDirectionCount> motions{};  // null where the record names no motion

    // The reaction motion of a direction index; null when absent or the index is out of range.
    const char* motion(int direction) const {
        return direction >= 0 && direction < kDirectionCount ? motions[direction] : nullptr;
    }
    // The direction for a relative angle t in turns (wrapped into [-0.5, 0.5) first).
    YarareDirection selectDirection(float relativeAngle) const;
};

class PlayerYarareDataFileHandle : public vesk::ResourceData {
public:
    // Record: a byte not read, the direction type, six bytes not read, then five string offsets.
    static constexpr uint32_t kRecordSize = 48;
    static constexpr uint32_t kDirectionTypeField = 1;
    static constexpr uint32_t kNameField = 8;
    static constexpr uint32_t kMotionFields[PlayerYarareRecord::kDirectionCount] = {16, 24, 32, 40};

    // Keeps the bytes, relocates them and indexes the reactions by name. False, with nothing kept,
    // for no bytes or a record table, offset or string that does not lie inside them.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    const std::vector<PlayerYarareRecord>& records() const { return records_; }
    // The first reaction of that name in file order; null when none.
    const PlayerYarareRecord* find(std::string_view name) const;

    const uint8_t* getData() const { return file_.data(); }
    uint64_t getSize() const { return file_.size(); }

private:
    vesk::DataFileContainer file_;
    std::vector<PlayerYarareRecord> records_;
};

class PlayerYarareResourceHandle : public vesk::ResourceHandleBase<PlayerYarareDataFileHandle> {};
