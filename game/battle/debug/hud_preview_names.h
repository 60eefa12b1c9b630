#pragma once
// Fixed names, paths and formats of the HUD preview.
#include <array>
#include <cstddef>
#include <cstdint>

namespace HudPreviewNames {

inline constexpr std::array<const char*, 2> kDefaultNames{"Preview One", "Preview Two"};
inline constexpr std::array<int32_t, 2> kDefaultCharacterIds{204, 205};
inline constexpr std::array<int32_t, 3> kDefaultCardChoices{0, 1, 2};
inline constexpr const char* kDefaultLanguage = "English";
inline constexpr const char* kLocalizationPrefix = "localization/terms_";

// Card pictures of a character: one sheet per character, its sprites named "cardpict_c0205_042"
// (the card number at characters 15 to 17).
inline constexpr const char* kCardBundleFormat = "cardpictures_%d";
inline constexpr const char* kCardSheetFormat = "cardpict_c%04d";
inline constexpr const char* kCardCacheKeyFormat = "cardpict_c%04d_001";
inline constexpr size_t kCardNumberOffset = 15;
inline constexpr size_t kCardNumberDigits = 3;

// The HUD's own sprites, cached once (the marker entry says they are).
inline constexpr const char* kSpriteFolder = "hud/sprites";
inline constexpr const char* kSpriteMarker = "hud_marker";

inline constexpr int32_t kTestCardCount = 9;
inline constexpr int32_t kTestParam48 = 9;
inline constexpr int32_t kHandCapacity = 3;

inline constexpr const char* kSpritesLog = "BattleHudPreview: card sprites received: ";
inline constexpr const char* kCachedLog = "BattleHudPreview: sprites cached: ";
inline constexpr const char* kNoRequestLog = "BattleHudPreview: no card-picture request could be made for ";
inline constexpr const char* kNoCardNumberLog = "BattleHudPreview: no card number in the sprite name ";
inline constexpr const char* kBadChoiceLog = "BattleHudPreview: no loaded card for the choice ";

}  // namespace HudPreviewNames
