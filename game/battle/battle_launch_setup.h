#pragma once
// What a launch from the battle launch scene starts: both players' fighters and per-player settings,
// the engine mode, the battle parameter and the debug switch, kept by the sub-scene loader across
// scene loads and applied to the battle scene once the battle has started.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector3.h"

struct BattleLaunchSetup {
    static constexpr int32_t kNoCpu = -1;
    static constexpr int32_t kNoTimeLimit = -1;
    static constexpr int32_t kRoundSeconds = 60;
    static constexpr int32_t kDefaultEngineMode = 6;
    static constexpr const char* kDefaultLabel = "launch";
    static constexpr platform::Vector3 kOffset{-41.35f, 316.1f, 0.0f};
    static constexpr platform::Vector3 kFixedSceneOffset{-41.35f, 396.1f, 0.0f};

    // Copied into the match's two launcher values (the debug launcher: the CPU level and second value,
    // -1 with the CPU option off).
    int32_t param0 = 0;
    int32_t param1 = 0;
    int32_t unitId1 = 0;
    int32_t variant1 = 0;
    std::vector<int32_t> list1{1};
    int32_t Side1Class = 0;
    int32_t Side1OptionValue = 0;
    int32_t grade1 = 0;
    bool option1 = true;  // the debug launcher: damage numbers of side 1
    int32_t unitId2 = 0;
    int32_t variant2 = 0;
    std::vector<int32_t> list2{1};
    int32_t Side2Class = 0;
    int32_t Side2OptionValue = 0;
    int32_t grade2 = 0;
    bool option2 = true;
    // The debug launcher: the stage name.
    std::string label = kDefaultLabel;
    int32_t Reserved80 = 0;
    // The engine mode asked for: 6, 2 or 0.
    int32_t engineMode = kDefaultEngineMode;
    // The battle scene's mode flag (the debug launcher: the card list mode).
    bool sceneFlag = false;
    platform::Vector3 offset = kOffset;
    bool CpuOption = false;
    // The second value of message 6 (the debug launcher: the round time, -1 for none).
    int32_t battleParam = kRoundSeconds;
    // True sends debug switch 0x10006 with 1, false 0x10007 (the debug launcher: the short stage list).
    bool debugSwitch = false;
};
