#include "game/framework/localization_languages.h"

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
