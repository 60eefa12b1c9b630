#pragma once
// The language service: the supported languages, the language the player chose (kept in the player
// preferences), and the loading of a language's term table, from the downloaded files when they hold
// it, else from the resources (through LanguageFileLoader, which also refuses names outside the table).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/cached_text_source.h"
#include "game/framework/localization_languages.h"
#include "game/framework/prefs_value.h"
#include "platform/core/behaviour.h"

class SystemLanguageNames : public platform::Behaviour {
public:
    static constexpr const char* kPreferenceKey = "ChosenLanguage";
    static constexpr const char* kProfilerBlock = "LoadTerms";
    // The platform's language numbers that have a name: 0-39 and 42 (40 and 41 have none).
    static constexpr int kUnknownLanguage = 42;

    std::shared_ptr<CachedTextSource> downloadedFiles;

    void SetSupportedLanguages(std::vector<LanguageEntry> table) { languages_ = std::move(table); }
    const std::vector<LanguageEntry>& get_Languages() const { return languages_; }
    // The stored choice; the default name until one is stored.
    std::string get_CurrentLanguage() const;
    void set_CurrentLanguage(const std::string& language);
    // The term table of the language (the default one when none is given) into the localization.
    bool LoadTerms(std::string_view prefix, const std::optional<std::string>& language = std::nullopt);

    static std::string get_DefaultName();
    // The device language's name, or the default name when its number has none.
    static std::string BuildTable();
    static const std::map<int, std::string>& NamesByNumber();

protected:
    void Awake() override;

private:
    std::vector<LanguageEntry> languages_;
    std::optional<PrefsValue<std::string>> chosenLanguage_;
};
