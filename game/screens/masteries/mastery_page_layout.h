#pragma once
// The mastery page built in code: the tree of tier rows, the tier panel with its slots, option list
// and held-masteries panel, and the item templates, wired to their components.
#include "platform/core/object.h"

class UnitDetailScreen;

namespace platform {
class Transform;
}

class MasteryPageLayout {
public:
    static constexpr const char* kPageName = "MasteryPage";
    static constexpr int kDefaultTierCount = 13;
    static constexpr int kDefaultSlotCount = 4;

    MasteryPageLayout() = delete;
    // Under `parent`, awake; the caller runs UnitDetailScreen::Init.
    static platform::Ref<UnitDetailScreen> Create(platform::Transform& parent, int tierCount = kDefaultTierCount,
                                                  int slotCount = kDefaultSlotCount);
};
