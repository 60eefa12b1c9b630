/*
 * Logs the end of a task and, if asked to, reports the agent's graph name to analytics.
 */
#include "game/ui/tasks/game_action_task_base.h"

#include <optional>
#include <string>

#include "game/backend/analytics_reports.h"
#include "game/framework/debug_log.h"
#include "game/ui/tasks/task_names.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/text_format.h"

void GameActionTaskBase::OnStop() {
    ActionTask::OnStop();
    // A task without an agent is logged with "-" as its name.
    DebugLog::Log(platform::Format(TaskNames::kTaskStopped, {Agent ? Agent->name() : std::string("-")}));
    if (!reportOnStop) return;
    // The cast gives an empty reference for an agent of another type, which ends the reporting
    // quietly.
    const platform::Ref<platform::bt::GraphOwner> owner = Agent.as<platform::bt::GraphOwner>();
    if (!owner) return;
    // An owner without a graph has no name to give: nothing to report.
    if (const std::optional<std::string> name = owner->graphName()) AnalyticsReports::ReportContext(*name);
}
