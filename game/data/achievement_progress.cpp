#include "game/data/achievement_progress.h"

#include "game/framework/service_locator.h"
#include "game/services/game_center_service.h"

const std::string& AchievementProgress::get_Id() const {
    static const std::string none;
    return Definition ? Definition->Id : none;
}

std::int32_t AchievementProgress::GetTarget() const {
    if (!Definition) return 0;
    return Definition->Type == AchievementType::Single ? 1 : Definition->TargetCount;
}

void AchievementProgress::ApplyServerStatus(const AchievementStatusRecord* record) {
    if (!record) return;
    if (record->status > 0) {
        IsCompleted = true;
        if (record->status == AchievementStatusRecord::kClaimed) IsRewardClaimed = true;
    }
    Progress = record->progress;
    ReportIfCompleted();
}

void AchievementProgress::ReportIfCompleted() const {
    if (!IsCompleted || !Definition) return;
    GameCenterService* service = ServiceLocator::Find<GameCenterService>();
    if (!service || !GameCenterService::get_IsAuthenticated()) return;
    service->ReportAchievement(Definition->GameCenterId);
}
