#pragma once
// The pop-up that explains the notification permission before the device asks for it. Closing it asks;
// a refusal brings it back with a bounce.
#include <array>
#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/localization_languages.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class LanguageFileLoader;

class PermissionPopup : public BaseBehaviour {
public:
    static constexpr float kPopInSeconds = 0.25f;
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kSmallScale = 0.01f;
    static constexpr int kPopInEase = 27;
    static constexpr const char* kTexts[] = {"Stay in the fight", "Allow notifications to hear when your chests open.",
                                             "Allow", "Not now"};

    // Tables are resources named prefix + name + separator + the default language in lower case.
    static constexpr const char* kTablePrefix = LocalizationLanguages::kTablePrefix;
    static constexpr const char* kTableSeparator = LocalizationLanguages::kTableSeparator;
    static constexpr const char* kNoTable = "PermissionPopup: no localization table ";
    static constexpr const char* kNoLanguageService =
        "PermissionPopup: no language file loader is registered";

    platform::Ref<platform::GameObject> Content;
    std::array<platform::Ref<platform::Text>, 4> Texts;

    // The last pop-up that woke; null when there is none.
    static PermissionPopup* get_Instance();
    bool get_IsGranted() const { return granted_; }
    // The language service taken on awakening; null (logged) when none was registered.
    LanguageFileLoader* get_LanguageLoader() const { return languageLoader_; }

    void Show();
    void Close();
    void Bounce();
    void PopIn(float seconds);
    void ShrinkOut(std::function<void()> then, float seconds);
    void OnPermissionAnswer(bool granted);
    // Loads the named table in the default language into the localization; a missing table is logged
    // and loads nothing. Answers whether a table was loaded.
    static bool LoadLocalizationTable(const std::string& name);
    static std::string TableResourceName(const std::string& name);

protected:
    void Awake() override;

private:
    bool granted_ = false;
    LanguageFileLoader* languageLoader_ = nullptr;
};
