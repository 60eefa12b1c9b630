/*
 * Builds the debug page's rows from a settings table, once per object. The fill without arguments
 * looks up the application settings and hands their extra values to the other overload, which
 * passes each value through the masking check before a row gets it.
 */
#include "game/ui/settings/debug_info_page.h"

#include <algorithm>
#include <cctype>

#include "game/data/app_settings.h"
#include "game/framework/service_locator.h"
#include "game/ui/settings/settings_names.h"
#include "platform/core/build_info.h"

bool DebugInfoPage::IsSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A fragment counts anywhere in the lowered key, so "ApiToken" matches "token".
    return std::any_of(std::begin(SettingsNames::kSecretKeyWords), std::end(SettingsNames::kSecretKeyWords),
                       [&lower](const char* word) { return lower.find(word) != std::string::npos; });
}

std::string DebugInfoPage::ShownValue(std::string_view key, const std::string& value) {
    // An empty value stays empty, so a secret that is not set can be told from one that is.
    if (value.empty() || !IsSecretKey(key)) return value;
    return SettingsNames::kMaskedValue;
}

void DebugInfoPage::FillOnce() {
    AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    FillOnce(settings ? settings->get_ExtraValues() : Settings{});
}

void DebugInfoPage::FillOnce(const Settings& settings) {
    // A release build never shows the page, so it never holds the values either.
    if (filled_ || !platform::BuildInfo::isDebugBuild()) return;
    // Set before the template check: a page without a template counts as filled, and later calls
    // do nothing.
    filled_ = true;
    if (!RowTemplate) return;
    platform::Transform* parent = RowParent ? &RowParent->transform() : nullptr;
    for (const auto& [key, value] : settings) {
        platform::Ref<KeyValueRow> row = platform::Object::Instantiate(RowTemplate, parent);
        if (!row) continue;
        row->SetTexts(key, ShownValue(key, value));
        rows_.push_back(std::move(row));
    }
}
