#pragma once

// The achievements screen's working state: the user data it reads and the entries it lists.

#include <memory>
#include <vector>

#include "game/data/achievement_progress.h"
#include "game/data/tracked_object.h"

class UserDataStore;

class AchievementsState : public TrackedObject {
public:
    const std::vector<std::shared_ptr<AchievementProgress>>& get_Items() const { return Items; }
    UserDataStore* get_UserData() const { return UserData; }
    void set_UserData(UserDataStore* userData) { UserData = userData; }
    void AddItem(std::shared_ptr<AchievementProgress> item) { Items.push_back(std::move(item)); }
    void ClearItems() { Items.clear(); }

    UserDataStore* UserData = nullptr;
    std::vector<std::shared_ptr<AchievementProgress>> Items;
};
