#include "fighter/yarare_data.h"

#include <cmath>

#include "base/byte_view.h"

namespace {

// Into [-0.5, 0.5) turns, in double so that values just below a half stay where they are; one that
// rounds up to a half as a float becomes minus a half.
float wrapTurn(double turns) {
    const float wrapped = static_cast<float>(turns - std::floor(turns + 0.5));
    return wrapped >= 0.5f ? wrapped - 1.0f : wrapped;
}

constexpr uint32_t kStringFields[] = {
    PlayerYarareDataFileHandle::kNameField, PlayerYarareDataFileHandle::kMotionFields[0],
    PlayerYarareDataFileHandle::kMotionFields[1], PlayerYarareDataFileHandle::kMotionFields[2],
    PlayerYarareDataFileHandle::kMotionFields[3]};

// The version word is not tested: every release of the table has been read alike.
constexpr vesk::RecordLayout kLayout{PlayerYarareDataFileHandle::kRecordSize, kStringFields,
                                     PlayerYarareDataFileHandle::kNameField, std::nullopt};

}  // namespace

YarareDirection PlayerYarareRecord::selectDirection(float relativeAngle) const {
    const float t = wrapTurn(relativeAngle);
    switch (static_cast<YarareDirectionType>(directionType)) {
        case YarareDirectionType::kFourWays:
            if (t >= -0.125f && t <= 0.125f) return {0, t};
            if (t >= -0.375f && t < -0.125f) return {2, wrapTurn(double{t} + 0.25)};
            if (t > 0.125f && t <= 0.375f) return {3, wrapTurn(double{t} - 0.25)};
            return {1, wrapTurn(double{t} + 0.5)};
        case YarareDirectionType::kFrontBack:
        case YarareDirectionType::kFrontBackAlt:
            if (t >= -0.25f && t <= 0.25f) return {0, t};
            return {1, wrapTurn(double{t} + 0.5)};
        case YarareDirectionType::kSides:
            if (t < 0.0f) return {0, wrapTurn(double{t} + 0.25)};
            return {1, wrapTurn(double{t} - 0.25)};
        case YarareDirectionType::kFixedTurned:
            return {0, wrapTurn(double{t} + 0.5)};
        case YarareDirectionType::kFixed:
            break;
    }
    // Unknown types behave as the fixed one.
    return {0, t};
}

bool PlayerYarareDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    records_.clear();
    // The container refuses any count, offset or string that leaves the buffer, before it rewrites
    // a byte; a refused file is not kept.
    if (!file_.attach(std::move(bytes), size, kLayout)) return false;

    const BattleCore::ByteView view(file_.data(), file_.size());
    records_.reserve(file_.recordCount());
    for (uint32_t i = 0; i < file_.recordCount(); ++i) {
        const uint8_t* at = file_.record(i);
        const auto offset = static_cast<uint64_t>(at - file_.data());
        PlayerYarareRecord& record = records_.emplace_back();
        record.index = i;
        view.read(offset + kDirectionTypeField, record.directionType);
        record.name = vesk::relocatedString(at + kNameField);
        for (int d = 0; d < PlayerYarareRecord::kDirectionCount; ++d) {
            record.motions[d] = vesk::relocatedString(at + kMotionFields[d]);
        }
    }
    return true;
}

void PlayerYarareDataFileHandle::release() {
    records_.clear();
    file_.release();
}

const PlayerYarareRecord* PlayerYarareDataFileHandle::find(std::string_view name) const {
    const int32_t index = file_.findIndex(name);
    return index < 0 ? nullptr : &records_[static_cast<size_t>(index)];
}
