#pragma once
// The versus battle's settings as the lobby's buttons set them: a small array of ints addressed from 1.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/behaviour.h"

class BattleSetupComponent : public platform::Behaviour {
public:
    static constexpr std::size_t kSettingCount = 8;
    static constexpr const char* kSetLog = "BattleSetupComponent: setting {0} = {1}";

    // Stores the value at the 1-based index and logs it; an index outside 1-kSettingCount is logged
    // as a warning and changes nothing.
    void Set(int32_t index, int32_t value);
    const std::array<int32_t, kSettingCount>& get_Settings() const { return settings_; }

private:
    std::array<int32_t, kSettingCount> settings_{};
};
