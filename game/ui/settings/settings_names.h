#pragma once
// The settings screens' fixed texts: views, events, dialog texts, log texts and the masked-value
// rules of the debug page. Nothing else spells them.
#include "game/ui/store/store_names.h"

namespace SettingsNames {

// The views and hub events shared with the store screens.
inline constexpr const char* kStatusPanel = StoreNames::kStatusPanel;
inline constexpr const char* kHomeView = StoreNames::kHomeView;
inline constexpr const char* kBackEvent = StoreNames::kBackEvent;
inline constexpr const char* kOwnedItemsFlagEvent = StoreNames::kOwnedItemsFlagEvent;

// While this view is up the sub-page menu keeps the back event to itself.
inline constexpr const char* kBackBlockingView = "TutorialView";
// The screen the shortcut list opens on its first tab.
inline constexpr const char* kShortcutScreen = "ShortcutScreen";
// The main page's version line, with the application settings' version.
inline constexpr const char* kVersionFormat = "Ver. {0}";
inline constexpr const char* kSelectPageLog = "SubPageMenu: page {0}";

inline constexpr const char* kGameCenterTitle = "Game Center";
inline constexpr const char* kGameCenterMessage = "Sign in to Game Center in the device's settings.";
inline constexpr const char* kGameCenterButton = "OK";

// Shown in place of a setting's value whose key names a secret.
inline constexpr const char* kMaskedValue = "********";
// Key fragments (matched without regard to case) that mark a setting as a secret.
inline constexpr const char* kSecretKeyWords[] = {"key", "token", "id", "secret"};

// The options screen's links. The addresses are the title's own pages.
inline constexpr const char* kFirstLinkUrl = "https://www.example.com/game/terms";
inline constexpr const char* kSecondLinkUrl = "https://www.example.com/game/privacy";
inline constexpr const char* kThirdLinkUrl = "https://www.example.com/game/help";
inline constexpr const char* kLinkDialog = "CreditsDialog";
// The support mail: the address is the application settings' "supportEmailAddress".
inline constexpr const char* kSupportMailLog = "OptionsMainPanel: opening the support mail";
inline constexpr const char* kSupportMailSubject = "Support request";
inline constexpr const char* kSupportMailBodyStart = "\n\n\n----\nPlayer id: ";
inline constexpr const char* kSupportMailBodyVersion = "\nVersion: ";
inline constexpr const char* kSupportMailFormat = "mailto:{0}?subject={1}&body={2}";
// The info panel's row of the player's inventory size, added to the settings table.
inline constexpr const char* kInventorySizeKey = "inventorySize";

}  // namespace SettingsNames
