#pragma once
// The debug launcher's launch settings, kept by the sub-scene loader across scene loads. The fields
// follow the order (and the comments the byte offsets) of the launcher's 120-byte record.
#include <cstdint>
#include <string>
#include <vector>

struct BattleLaunchSetup {
    static constexpr int32_t kNoCpu = -1;
    static constexpr int32_t kNoTimeLimit = -1;
    static constexpr int32_t kRoundSeconds = 60;

    int32_t CpuLevel = 0;               // 0; -1 with the CPU option off
    int32_t CpuSecond = 0;              // 4; -1 with the CPU option off
    int32_t Side1CharacterId = 0;       // 8
    int32_t Side1Variant = 0;           // 12
    std::vector<int32_t> Side1Options;  // 16
    int32_t Side1Class = 0;             // 24
    int32_t Side1OptionValue = 0;       // 28
    int32_t Side1Grade = 0;             // 32
    bool Side1Switch = false;           // 36: damage numbers of side 1
    int32_t Side2CharacterId = 0;       // 40
    int32_t Side2Variant = 0;           // 44
    std::vector<int32_t> Side2Options;  // 48
    int32_t Side2Class = 0;             // 56
    int32_t Side2OptionValue = 0;       // 60
    int32_t Side2Grade = 0;             // 64
    bool Side2Switch = false;           // 68: damage numbers of side 2
    std::string StageName;              // 72
    int32_t Reserved80 = 0;             // 80
    int32_t LaunchKind = 0;             // 84: 6, 2 or 0, the engine mode asked for
    bool ExtraSwitch = false;           // 88: the card list mode
    float ListX = 0.0f;                 // 92
    float ListY = 0.0f;                 // 96
    float ListZ = 0.0f;                 // 100
    bool CpuOption = false;             // 104
    int32_t RoundTime = kRoundSeconds;  // 108: -1 for no time limit
    bool ShortStageList = false;        // 112
};
