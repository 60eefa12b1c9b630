/*
 * Holds the cached handlers and their factories in function-local statics, built on first use, so
 * registration during static initialisation finds them ready.
 */
#include "game/backend/api_handler.h"

std::map<std::string, std::shared_ptr<ApiHandler>, std::less<>>& ApiHandler::cache() {
    static std::map<std::string, std::shared_ptr<ApiHandler>, std::less<>> handlers;
    return handlers;
}

std::map<std::string, std::function<std::shared_ptr<ApiHandler>()>, std::less<>>& ApiHandler::factories() {
    static std::map<std::string, std::function<std::shared_ptr<ApiHandler>()>, std::less<>> types;
    return types;
}
