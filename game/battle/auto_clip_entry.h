#pragma once
// A clip of a fighter's auto-play controller as list data: its place among the controller's clips
// (-1 until it has one) and the list data of its samples, which the clip's item shows in a list of its
// own.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/auto_clip.h"
#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"

class AutoClipEntry : public platform::ScriptableObject {
public:
    static constexpr int32_t kNoIndex = -1;

    int32_t Index = kNoIndex;
    std::shared_ptr<AutoClip> Clip;
    std::vector<platform::Ref<platform::Object>> SubList;
};
