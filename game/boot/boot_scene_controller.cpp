#include "game/boot/boot_scene_controller.h"

#include "game/backend/analytics_reports.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/playfab/segment_info_record.h"
#include "game/data/app_settings.h"
#include "game/framework/load_time_profiler.h"
#include "game/boot/battle_result_wiring.h"
#include "game/framework/service_locator.h"

void BootSceneController::AppendSteps(FlowStep& root) {
    LoadTimeProfiler::Begin(AnalyticsReports::kBootBlock);
    root.Then(kChainStep)
        .Then(kBattleResultStep,
              [] {
                  BattleResultWiring::ConnectRegistered();
                  return true;
              })
        .Then(kReportLaunchStep, StepCondition(this, &BootSceneController::ReportLaunch))
        .Then(kPendingEntriesStep, StepCondition(this, &BootSceneController::ReportPendingEntries))
        .Then(kFinishStep, StepCondition(this, &BootSceneController::Finish));
}

bool BootSceneController::ReportLaunch() const {
    if (offline()) return true;
    const AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    AnalyticsReports::ReportWalletSnapshot(settings ? settings->buildNumber : std::string());
    return true;
}

bool BootSceneController::ReportPendingEntries() const {
    if (offline()) return true;
    const ISegmentInfoSource* const info = ServiceLocator::Find<ISegmentInfoSource>();
    const SegmentInfoRecord* const record = info ? info->SegmentInfo() : nullptr;
    if (!record || (record->segments.empty() && record->traits.empty())) return true;
    AnalyticsReports::ReportPlayerInfoEntries(*info);
    return true;
}

bool BootSceneController::Finish() {
    LoadTimeProfiler::End(AnalyticsReports::kBootBlock);
    if (!offline()) AnalyticsReports::ReportLoadTimes(deferredWaits_);
    return true;
}
