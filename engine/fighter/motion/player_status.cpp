/*
 * Gives the status store its start values and its access by id. The kind in an id picks the array
 * and the rest is the index; both int kinds share one array. Setters and defaults write stored
 * values only, so an override still pending hides them from the getters and replaces them at the
 * next commit.
 */
#include "fighter/motion/player_status.h"

#include <array>
#include <utility>

namespace {

struct StatusDefault {
    uint32_t id;
    float value;
};

// Friction acts by default; the time stop and bit 19 start cleared.
constexpr std::array<StatusDefault, 3> kDefaults = {{{7, 1.0f}, {18, 0.0f}, {19, 0.0f}}};

}  // namespace

PlayerStatus::PlayerStatus() : CharacterStatus(kBitCount, kIntCount, kFloatCount) {
    applyDefaults();
}

void PlayerStatus::reset() {
    // Must come before the defaults: it would wipe bit 7 again, and it drops overrides that would
    // hide them.
    clear();
    applyDefaults();
}

void PlayerStatus::applyDefaults() {
    for (const StatusDefault& entry : kDefaults) {
        const uint32_t index = indexOf(entry.id);
        switch (kindOf(entry.id)) {
            case kKindBit:
                // The float is cut to an integer first: 1.0 sets the bit, 0.5 would not.
                if (index < bits_.size()) bits_[index] = static_cast<int32_t>(entry.value) != 0;
                break;
            case kKindInt:
                if (index < ints_.size()) ints_[index] = static_cast<int32_t>(entry.value);
                break;
            case kKindInt2:
                if (index + kInt2Offset < ints_.size())
                    ints_[index + kInt2Offset] = static_cast<int32_t>(entry.value);
                break;
            case kKindFloat:
                if (index < floats_.size()) floats_[index] = entry.value;
                break;
            default:
                break;
        }
    }
}

PlayerStatus::Decoded PlayerStatus::decodeStatusId(uint32_t id) const {
    const uint32_t index = indexOf(id);
    switch (kindOf(id)) {
        case kKindBit:
            return {Slot::Bit, index};
        case kKindInt:
            return {Slot::Int, index};
        case kKindInt2:
            // Id 0x2002 has index 2 and lands at int 7; the index is not checked against the
            // array's size.
            return {Slot::Int, index + kInt2Offset};
        case kKindFloat:
            return {Slot::Float, index};
        default:
            return {};
    }
}

int32_t PlayerStatus::getInt(uint32_t id) const {
    return read<int32_t>(ints_, intOverrides_, indexOf(id));
}

int32_t PlayerStatus::getInt2(uint32_t id) const {
    return read<int32_t>(ints_, intOverrides_, indexOf(id) + kInt2Offset);
}

float PlayerStatus::getFloat(uint32_t id) const {
    return read<float>(floats_, floatOverrides_, indexOf(id));
}

void PlayerStatus::setBit(uint32_t id, bool value) {
    if (kindOf(id) == kKindBit && indexOf(id) < bits_.size()) bits_[indexOf(id)] = value;
}

void PlayerStatus::setInt(uint32_t id, int32_t value) {
    // Ids of the second int kind are ignored, but 0x1007 passes and writes int 7, which
    // getInt2(0x2002) reads.
    if (kindOf(id) == kKindInt && indexOf(id) < ints_.size()) ints_[indexOf(id)] = value;
}

void PlayerStatus::setFloat(uint32_t id, float value) {
    if (kindOf(id) == kKindFloat && indexOf(id) < floats_.size()) floats_[indexOf(id)] = value;
}
