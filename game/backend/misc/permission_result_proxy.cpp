/*
 * Each answer is logged first and then passed on as true or false; an empty callback is skipped.
 */
#include "game/backend/misc/permission_result_proxy.h"

#include "game/framework/debug_log.h"

void PermissionResultProxy::OnGranted(const std::string& permission) {
    DebugLog::Log(permission);
    if (callback_) callback_(true);
}

void PermissionResultProxy::OnDenied(const std::string& permission) {
    DebugLog::LogError(std::string(kDeniedFormat), permission);
    if (callback_) callback_(false);
}
