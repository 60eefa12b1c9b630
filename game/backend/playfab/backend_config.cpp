/*
 * Copies the application settings into the config and tests the title id; the update handler and
 * inventory source are left untouched.
 */
#include "game/backend/playfab/backend_config.h"

#include <algorithm>
#include <cctype>

#include "game/data/app_settings.h"

bool BackendConfig::IsConfigured() const {
    // Taking unsigned char keeps bytes above 127 from reaching std::isspace as negative values,
    // which is undefined.
    return titleId_ &&
           std::any_of(titleId_->begin(), titleId_->end(), [](unsigned char c) { return !std::isspace(c); });
}

void BackendConfig::FillFrom(AppSettings& settings) {
    titleId_ = settings.playfabTitleId;
    cloudScriptRevision_ = settings.playfabCloudScriptVersion;
    metadataEnvironment_ = settings.metadataEnvironment;
    infoParameter_ = settings.GetTitleId();
    catalogVersion_ = settings.playfabCatalogVersion;
    storeVersion_ = settings.playfabStoreVersion;
    featuredStoreVersion_ = settings.playfabFeaturedStoreVersion;
}
