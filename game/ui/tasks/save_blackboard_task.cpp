/*
 * Serialises the blackboard and hands the text to the key-value service, ending with success on
 * every path.
 */
#include "game/ui/tasks/save_blackboard_task.h"

#include "game/backend/playfab/i_key_value_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/tasks/task_names.h"
#include "platform/bt/blackboard.h"

void SaveBlackboardTask::OnExecute() {
    // The cast also yields null for an empty reference, so a missing blackboard takes the same
    // branch as one of another kind.
    const auto* const board = dynamic_cast<const platform::bt::Blackboard*>(Blackboard.get());
    if (!board) {
        DebugLog::LogWarning(TaskNames::kNotABlackboard);
        EndAction(true);
        return;
    }
    IKeyValueService* const service = ServiceLocator::Find<IKeyValueService>();
    if (!service) {
        DebugLog::LogError(TaskNames::kNoKeyValueService);
        EndAction(true);
        return;
    }
    service->SetValue(Key, board->Serialize(), nullptr, nullptr, nullptr);
    // Ends without waiting for an outcome of the save.
    EndAction(true);
}
