#pragma once
// A fighter's bones as a fake engine hands them out: the bone names, the parent map, the model tint
// and the attachment flag, answered through the recording fake for every player. Records are the
// scene's per-frame bone array (BattleSceneController::SetBoneTransforms).
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/data/bone_transform_record.h"

struct FakeBoneFeed {
    std::vector<std::string> names;
    std::vector<int> parents;
    std::array<float, 4> tint{};
    int attachmentShown = 1;

    // Answers the fake's bone-map, bone-name, model-bounds and attachment-flag entry points from the
    // feed; the feed must outlive the fake's use.
    void Install(FakeBattleCore& engine) {
        engine.on(&BattleCorePlayerGetBoneMap, [this](int, int* buffer, int capacity) {
            const int count = static_cast<int>(parents.size());
            if (!buffer) return count;
            for (int i = 0; i < count && i < capacity; ++i) buffer[i] = parents[static_cast<std::size_t>(i)];
            return count;
        });
        engine.on(&BattleCorePlayerGetBoneName, [this](int, int index) -> const char* {
            if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return nullptr;
            return names[static_cast<std::size_t>(index)].c_str();
        });
        engine.on(&BattleCorePlayerGetModelBounds, [this](int, void* out) { std::memcpy(out, tint.data(), 16); });
        engine.on(&BattleCorePlayerIsModelFlag2, [this](int) { return attachmentShown; });
    }

    static BoneTransformRecord Bone(std::array<float, 3> position, std::array<float, 4> rotation = {0, 0, 0, 1},
                                    std::array<float, 3> scale = {1, 1, 1}) {
        BoneTransformRecord record;
        record.position = position;
        for (int i = 0; i < 4; ++i) record.rest[static_cast<std::size_t>(1 + i)] = rotation[static_cast<std::size_t>(i)];
        for (int i = 0; i < 3; ++i) record.rest[static_cast<std::size_t>(5 + i)] = scale[static_cast<std::size_t>(i)];
        return record;
    }
};
