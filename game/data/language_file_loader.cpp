/*
 * Loads one language's terms in three steps: the requested language is mapped to a supported name,
 * the file name is built from that, and the bytes are taken from the downloaded files or else from
 * the resources. Only the bytes that were found reach Localization.
 */
#include "game/data/language_file_loader.h"

#include <algorithm>
#include <cctype>

#include "game/framework/debug_log.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"

// Prefix "Terms" and language "English" give "Terms_english".
std::string LanguageFileLoader::FileName(std::string_view prefix, std::string_view language) {
    std::string name = std::string(prefix) + kSeparator;
    for (const char c : language) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string LanguageFileLoader::SupportedOrDefault(std::string_view language) {
    const auto same = [language](const std::string& name) {
        // The size test must come first: std::equal reads as many characters from the language as
        // the name has.
        return name.size() == language.size() &&
               std::equal(name.begin(), name.end(), language.begin(), [](char a, char b) {
                   // tolower is undefined for negative char values, hence the casts to unsigned
                   // char.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const LanguageEntry& entry : LocalizationLanguages::GetAll()) {
        if (same(entry.Name)) return entry.Name;
    }
    return kDefaultLanguage;
}

bool LanguageFileLoader::LoadLanguage(std::string_view prefix, const std::optional<std::string>& language) {
    const std::string name = FileName(prefix, SupportedOrDefault(language.value_or(kDefaultLanguage)));
    std::optional<std::string> bytes = downloadedFiles ? downloadedFiles->LoadCachedText(name) : std::nullopt;
    if (!bytes) {
        if (const auto asset = platform::Resources::Load<platform::TextAsset>(name)) bytes = asset->bytes();
    }
    if (!bytes) {
        DebugLog::LogError(std::string(kMissingFile) + name);
        return false;
    }
    return Localization::LoadCsv(*bytes);
}
