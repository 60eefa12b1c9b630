/*
 * Looks the service up on each check, so one registered later is picked up without further set-up.
 */
#include "game/boot/tasks/feature_unlocked_condition.h"

#include "game/backend/services/main_data_service.h"
#include "game/framework/service_locator.h"

bool FeatureUnlockedCondition::OnCheck() {
    const MainDataService* const data = ServiceLocator::Find<MainDataService>();
    return data && data->IsUnlocked(featureId);
}
