#pragma once

// Loads a term file of a language into the localization: from the downloaded files when they hold it,
// else from the built-in text resource of the same name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/cached_text_source.h"
#include "game/framework/service_locator.h"

class LanguageFileLoader : public Service {
public:
    static constexpr const char* kDefaultLanguage = "English";
    static constexpr const char* kSeparator = "_";
    static constexpr const char* kMissingFile = "LanguageFileLoader: no term file ";

    // <prefix>_<language in lower case>; the default language when none is given. False (logged) when
    // neither source has the file or it does not load.
    bool LoadLanguage(std::string_view prefix, const std::optional<std::string>& language = std::nullopt);
    static std::string FileName(std::string_view prefix, std::string_view language);
    // The supported language of that name, compared without case; any other name (a stored preference
    // may hold anything, "../x" too) gives the default, so a term file name never leaves its folder.
    static std::string SupportedOrDefault(std::string_view language);

    std::shared_ptr<CachedTextSource> downloadedFiles;
};
