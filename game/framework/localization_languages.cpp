/*
 * Holds the fixed language list and builds the resource name of a default term table from its
 * first entry. Reordering the list therefore changes the table that every name leads to.
 */
#include "game/framework/localization_languages.h"

#include <algorithm>
#include <cctype>

std::vector<LanguageEntry> LocalizationLanguages::GetAll() {
    return {
        {"English", "en"},
        {"Japanese", "ja"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Spanish", "es"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Korean", "ko"},
        {"ChineseSimplified", "zh-Hans"},
        {"ChineseTraditional", "zh-Hant"},
        {"Thai", "th"},
        {"Arabic", "ar"},
    };
}

std::string LocalizationLanguages::DefaultTableResource(const std::string& name) {
    // English, the first entry, ends the name in "english" after the separator.
    std::string language = GetAll().front().Name;
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kTablePrefix + name + kTableSeparator + language;
}
