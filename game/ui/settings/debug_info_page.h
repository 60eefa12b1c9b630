#pragma once
// The settings screen's debug page: one key/value row per application setting, made once and only
// in development builds. A value whose key names a key, token, id or secret is shown masked: the
// page is a screen anyone holding the device can read.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/settings/key_value_row.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class DebugInfoPage : public BaseBehaviour {
public:
    using Settings = std::map<std::string, std::string>;

    platform::Ref<KeyValueRow> RowTemplate;
    platform::Ref<platform::GameObject> RowParent;
    platform::Ref<platform::Button> BackButton;

    // Once: a row per setting (the application settings' values when none are given).
    void FillOnce();
    void FillOnce(const Settings& settings);
    bool get_Filled() const { return filled_; }
    const std::vector<platform::Ref<KeyValueRow>>& get_Rows() const { return rows_; }

    static bool IsSecretKey(std::string_view key);
    static std::string ShownValue(std::string_view key, const std::string& value);

private:
    bool filled_ = false;
    std::vector<platform::Ref<KeyValueRow>> rows_;
};
