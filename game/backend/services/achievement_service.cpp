#include "game/backend/services/achievement_service.h"

#include <algorithm>

#include "game/backend/services/user_data_store.h"
#include "game/data/master_data_store.h"

void AchievementService::Build() {
    progress_.clear();
    for (const auto& [key, definition] : MasterDataStore::Instance().Achievements) {
        (void)key;
        if (definition) progress_.push_back(std::make_shared<AchievementProgress>(definition));
    }
    changed_.set_Value(static_cast<int>(progress_.size()));
}

void AchievementService::Init(UserDataStore& userData) {
    Build();
    userData.Achievements = progress_;
}

AchievementService::ProgressList AchievementService::ApplyStatuses(
    const std::vector<AchievementStatusRecord>& records) {
    ProgressList completed;
    for (const AchievementStatusRecord& record : records) {
        for (const auto& progress : progress_) {
            if (progress->get_Id() != record.metadata_id) continue;
            progress->ApplyServerStatus(&record);
            if (progress->IsCompleted) completed.push_back(progress);
            break;
        }
    }
    changed_.set_Value(static_cast<int>(progress_.size()));
    return completed;
}

std::size_t AchievementService::CountClaimable() const {
    return static_cast<std::size_t>(std::count_if(progress_.begin(), progress_.end(), [](const auto& p) {
        return p->IsCompleted && !p->IsRewardClaimed;
    }));
}

void AchievementService::Refresh(bool notify) {
    if (notify) changed_.set_Value(static_cast<int>(progress_.size()));
}
