#include "game/services/fighter_preview_service.h"

#include "game/framework/service_locator.h"

FighterPreviewService* FighterPreviewService::get_Instance() {
    return ServiceLocator::Find<FighterPreviewService>();
}
