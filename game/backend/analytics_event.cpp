/*
 * Refreshes the common event fields from services looked up through ServiceLocator, which must be
 * registered before FillCommon runs. A missing one throws with its name in the text.
 */
#include "game/backend/analytics_event.h"

#include <algorithm>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/analytics_context_source.h"
#include "game/backend/playfab/i_player_info_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/service_locator.h"

namespace {

template <class T>
T& Required(const char* name) {
    T* service = ServiceLocator::Find<T>();
    if (!service) throw std::runtime_error(std::string(AnalyticsEvent::kNoServices) + name);
    return *service;
}

}  // namespace

// Empty parts count, so a trailing slash matters: "meta/v12/" splits into "meta", "v12" and "",
// which gives "v12", and "meta/v12/base" gives "v12" too.
std::string AnalyticsEvent::MetadataVersionOf(const std::string& url) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = url.find('/', start);
        parts.push_back(url.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 2) throw std::invalid_argument(kBadMetadataUrl);
    return parts[parts.size() - 2];
}

// The fields are assigned one at a time, so a service missing midway leaves the earlier ones
// already refreshed and the later ones as they were.
void AnalyticsEvent::FillCommon() {
    PlayerLevel = Required<MainDataService>("MainDataService").Level.get_Value();
    MetadataVersion = MetadataVersionOf(Required<IPlayerInfoService>("IPlayerInfoService").MetadataBase());
    const UserDataStore* userData = Required<ApiService>("ApiService").get_UserData();
    if (!userData) throw std::runtime_error(std::string(kNoServices) + "UserDataStore");
    OwnedUnitCount = static_cast<std::int32_t>(userData->Units.get_Count());
    const AnalyticsContextSource& source = Required<AnalyticsContextSource>("AnalyticsContextSource");
    ContextCount = source.ContextCount();
    ContextText = source.ContextText();
    Reserved = 0;
}
