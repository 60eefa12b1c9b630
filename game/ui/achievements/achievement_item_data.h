#pragma once
// What one achievement item view is bound to: the achievement's progress record.
#include <memory>

#include "game/data/achievement_progress.h"
#include "platform/core/object.h"

class AchievementItemData : public platform::Object {
public:
    explicit AchievementItemData(std::shared_ptr<AchievementProgress> progress) : Progress(std::move(progress)) {}

    std::shared_ptr<AchievementProgress> Progress;
};
