#include "game/backend/analytics_event.h"

#include "game/backend/playfab/i_account_service.h"

void AnalyticsEvent::FillCommon(AnalyticsEvent& event) {
    const IAccountService* account = ServiceLocator::Find<IAccountService>();
    if (!account) return;
    try {
        event.playerId = account->PlayFabId();
    } catch (const AccountStateError&) {
        // Events before the first login go without a player id.
    }
}
