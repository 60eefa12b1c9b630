#pragma once
// The options screen's info panel: one key/value row per application setting (the player's inventory
// size added to the table first), made once and only in development builds; the global overlay's
// toggle; and a jump to the boot scene. A value whose key names a key, token, id or secret is shown
// masked: the panel is a screen anyone holding the device can read.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/settings/key_value_row.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

class OptionsInfoPanel : public BaseBehaviour {
public:
    using Settings = std::map<std::string, std::string>;

    platform::Ref<KeyValueRow> RowTemplate;
    platform::Ref<platform::GameObject> RowParent;
    platform::Ref<platform::Button> BackButton;
    platform::Ref<platform::Toggle> OverlayToggle;

    // Once: the inventory size into the application settings' table, then a row per entry of it.
    void Init();
    // Once: a row per given setting.
    void Init(const Settings& settings);
    bool get_Initialised() const { return initialised_; }
    const std::vector<platform::Ref<KeyValueRow>>& get_Rows() const { return rows_; }

    void OnOverlayToggleChanged();
    // The boot scene at once: no transition broadcast, no overlay.
    static void LoadTargetScene();

    static bool IsSecretKey(std::string_view key);
    static std::string ShownValue(std::string_view key, const std::string& value);

protected:
    void Start() override;

private:
    bool initialised_ = false;
    bool toggleBound_ = false;
    std::vector<platform::Ref<KeyValueRow>> rows_;
};
