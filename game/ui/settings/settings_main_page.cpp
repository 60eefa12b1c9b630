/*
 * Writes the version line once, using the default version when no application settings are found.
 * The flag is set first, so later calls do nothing even if the text was unset.
 */
#include "game/ui/settings/settings_main_page.h"

#include <string>

#include "game/data/app_settings.h"
#include "game/framework/service_locator.h"
#include "game/ui/settings/settings_names.h"
#include "platform/core/text_format.h"

void SettingsMainPage::SetupOnce() {
    if (setUp_) return;
    setUp_ = true;
    const AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    const std::string version = settings ? settings->get_Version() : AppSettingsBase::kDefaultVersion;
    if (VersionText) VersionText->setText(platform::Format(SettingsNames::kVersionFormat, {version}));
}
