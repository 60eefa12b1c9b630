/*
 * Turns a downloaded text into a controller through FighterAutoController::FromJson, and touches
 * the owner's list and the callback only once that has succeeded.
 */
#include "game/battle/fighter_auto_download.h"

#include "game/battle/fighter_auto_controller.h"
#include "game/framework/debug_log.h"

std::shared_ptr<FighterAutoController> FighterAutoDownload::Accept(
    const std::optional<std::string>& payload, int32_t fighterId,
    std::vector<std::shared_ptr<FighterAutoController>>& owner, const Success& onSuccess) {
    if (!payload || payload->empty()) {
        DebugLog::Log(kEmptyLog);
        return nullptr;
    }
    DebugLog::Log(kReceivedLog);
    std::shared_ptr<FighterAutoController> controller;
    // The size is checked before parsing, so an oversized text leaves the controller null and
    // takes the same exit as a parse failure.
    if (payload->size() <= kMaxPayloadBytes) controller = FighterAutoController::FromJson(*payload);
    if (!controller) {
        DebugLog::Log(kParseFailedFormat, fighterId);
        return nullptr;
    }
    owner.push_back(controller);
    if (onSuccess) onSuccess(controller);
    return controller;
}
