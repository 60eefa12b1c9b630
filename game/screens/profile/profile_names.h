/*
 * Holds the profile screen's captions, dialog texts and {0} patterns, together with the names it
 * passes to analytics, the message hub and the view stack.
 */
#pragma once
// The profile screen's fixed texts.
namespace ProfileNames {
inline constexpr const char* kLevelFormat = "Level {0}";
inline constexpr const char* kExperienceFormat = "{0} XP";
inline constexpr const char* kUpcomingFormat = "Next level at {0} XP";
inline constexpr const char* kLinkedCaption = "Linked";
inline constexpr const char* kNotLinkedCaption = "Link account";
inline constexpr const char* kNameRejectedTitle = "Name";
inline constexpr const char* kNameRejectedMessage = "This name cannot be used. Please choose another.";
inline constexpr const char* kLinkedTitle = "Account";
inline constexpr const char* kLinkedMessage = "Your account is now linked.";
inline constexpr const char* kOkButton = "OK";
// Reported to analytics after a successful link, not displayed.
inline constexpr const char* kLinkAction = "profile_account_linked";
inline constexpr const char* kRelatedView = "SettingsPanel";
// Broadcast when it has listeners; otherwise kRelatedView is opened directly.
inline constexpr const char* kRelatedViewEvent = "Profile.OpenRelatedView";
// The gauge's maximum until OnBalancesChanged sets the level's own span.
inline constexpr float kGaugeStartMaximum = 100.0f;
}  // namespace ProfileNames
