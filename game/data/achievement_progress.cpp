/*
 * Turns the server's status records into local achievement state, then hands a completed
 * achievement to the reporter service when one is found and can report.
 */
#include "game/data/achievement_progress.h"

#include "game/data/i_achievement_reporter.h"
#include "game/framework/service_locator.h"

const std::string& AchievementProgress::get_Id() const {
    // Static, so the returned reference stays valid when there is no definition to take an id
    // from.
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
    // The flags must be set first, since the report depends on IsCompleted.
    ReportIfCompleted();
}

void AchievementProgress::ReportIfCompleted() const {
    if (!IsCompleted || !Definition) return;
    IAchievementReporter* service = ServiceLocator::Find<IAchievementReporter>();
    if (!service || !service->CanReport()) return;
    service->ReportAchievement(Definition->GameCenterId);
}
