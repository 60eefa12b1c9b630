/*
 * Fills the options screen's info rows and ties a toggle to the global overlay. Init without
 * arguments stores the inventory size in the application settings, then passes their extra values
 * to the other overload, which masks the secret ones and makes the rows. Start works apart from
 * this: it copies the overlay's setting into the toggle, then listens for changes. Separate flags
 * keep the rows and the listener from being made twice.
 */
#include "game/ui/settings/options_info_panel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "game/data/app_settings.h"
#include "game/framework/service_locator.h"
#include "game/ui/settings/settings_names.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/global_overlay.h"
#include "platform/core/build_info.h"

bool OptionsInfoPanel::IsSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Looks for the fragments anywhere in the lowered key. "inventorySize" holds none of them, so
    // the inventory row stays readable.
    return std::any_of(std::begin(SettingsNames::kSecretKeyWords), std::end(SettingsNames::kSecretKeyWords),
                       [&lower](const char* word) { return lower.find(word) != std::string::npos; });
}

std::string OptionsInfoPanel::ShownValue(std::string_view key, const std::string& value) {
    if (value.empty() || !IsSecretKey(key)) return value;
    return SettingsNames::kMaskedValue;
}

namespace {

// The entries of the player's inventory; none without the API service or its user data.
std::optional<std::size_t> InventorySize() {
    ApiService* const api = ServiceLocator::Find<ApiService>();
    UserDataStore* const user = api ? api->get_UserData() : nullptr;
    if (!user) return std::nullopt;
    const std::shared_ptr<InventoryIndex> inventory = user->get_Inventory().get_Value();
    // A user without an inventory counts as 0 and still gets a row; the nullopt above means that
    // no size is stored.
    return inventory ? inventory->Count() : 0;
}

}  // namespace

void OptionsInfoPanel::Start() {
    if (toggleBound_ || !OverlayToggle) return;
    toggleBound_ = true;
    // The stored state is shown without notifying and before the listener is attached, so opening
    // the panel does not write the setting back.
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance())
        if (PrefsValue<bool>* const setting = overlay->get_Setting())
            OverlayToggle->SetIsOnWithoutNotify(setting->get_Value());
    OverlayToggle->AddListener([this](bool) { OnOverlayToggleChanged(); });
}

void OptionsInfoPanel::Init() {
    // Checked here as well as in the overload, because the size is written to the settings before
    // that call.
    if (initialised_ || !platform::BuildInfo::isDebugBuild()) return;
    AppSettings* const settings = ServiceLocator::Find<AppSettings>();
    if (!settings) {
        // The empty table still marks the panel initialised, so settings that become available
        // later are not picked up.
        Init(Settings{});
        return;
    }
    if (const std::optional<std::size_t> size = InventorySize())
        settings->SetValue(SettingsNames::kInventorySizeKey, std::to_string(*size));
    Init(settings->get_ExtraValues());
}

void OptionsInfoPanel::OnOverlayToggleChanged() {
    if (!OverlayToggle) return;
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance())
        overlay->SetOverlayEnabled(OverlayToggle->isOn());
}

void OptionsInfoPanel::LoadTargetScene() {
    static const SceneTransitionService::Callback kNothing = [](bool) {};
    SceneTransitionService::Get().LoadScene(SceneTransitionService::kBootScene, kNothing, false, 0);
}

void OptionsInfoPanel::Init(const Settings& settings) {
    // A release build never shows the page, so it never holds the values either.
    if (initialised_ || !platform::BuildInfo::isDebugBuild()) return;
    initialised_ = true;
    if (!RowTemplate) return;
    platform::Transform* parent = RowParent ? &RowParent->transform() : nullptr;
    for (const auto& [key, value] : settings) {
        platform::Ref<KeyValueRow> row = platform::Object::Instantiate(RowTemplate, parent);
        if (!row) continue;
        row->SetTexts(key, ShownValue(key, value));
        rows_.push_back(std::move(row));
    }
}
