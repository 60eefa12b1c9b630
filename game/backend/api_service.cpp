#include "game/backend/api_service.h"

ApiService& ApiService::Instance() {
    static ApiService service;
    return service;
}

void ApiService::ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                                  ErrorCallback onError, int reserved1, int reserved2) {
    (void)reserved1;
    (void)reserved2;
    if (!activateUnitItem_) {
        if (onError) onError(kNoHandler);
        return;
    }
    activateUnitItem_(unit, std::move(onDone), std::move(onError));
}
