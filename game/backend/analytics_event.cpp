#include "game/backend/analytics_event.h"

#include "game/backend/account_service.h"

void AnalyticsEvent::FillCommon(AnalyticsEvent& event) {
    if (const AccountService* account = ServiceLocator::Find<AccountService>())
        event.playerId = account->get_PlayerId();
}
