/*
 * Maps the platform's language numbers to names and loads term tables by name. English is the
 * common fallback: for an unnamed device language, for a load without a language, and for the
 * current language before Awake. Awake creates the stored preference, so it has to run before a
 * choice can be read or saved.
 */
#include "game/data/system_language_names.h"

#include "game/data/language_file_loader.h"
#include "game/framework/load_time_profiler.h"
#include "platform/core/application.h"

const std::map<int, std::string>& SystemLanguageNames::NamesByNumber() {
    static const std::map<int, std::string> names = [] {
        // The position in this list is the language number: Afrikaans is 0, English 10, Vietnamese
        // 39. Inserting or reordering a name would shift the numbers of those after it.
        static constexpr const char* kNames[] = {
            "Afrikaans", "Arabic",    "Basque",   "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
            "Czech",     "Danish",    "Dutch",    "English",    "Estonian",   "Faroese",    "Finnish",
            "French",    "German",    "Greek",    "Hebrew",     "Hungarian",  "Icelandic",  "Indonesian",
            "Italian",   "Japanese",  "Korean",   "Latvian",    "Lithuanian", "Norwegian",  "Polish",
            "Portuguese", "Romanian", "Russian",  "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",
            "Swedish",   "Thai",      "Turkish",  "Ukrainian",  "Vietnamese"};
        std::map<int, std::string> table;
        int number = 0;
        for (const char* name : kNames) table.emplace(number++, name);
        // Number 42 shares the English name. It is added after the loop because at() throws when
        // the English entry is not there yet.
        table.emplace(kUnknownLanguage, table.at(platform::Application::kEnglish));
        return table;
    }();
    return names;
}

std::string SystemLanguageNames::get_DefaultName() { return NamesByNumber().at(platform::Application::kEnglish); }

// Answers one name, not a table; number 40, for instance, is not in the map and gives the default.
std::string SystemLanguageNames::BuildTable() {
    const auto found = NamesByNumber().find(platform::Application::systemLanguage());
    return found != NamesByNumber().end() ? found->second : get_DefaultName();
}

void SystemLanguageNames::Awake() { chosenLanguage_.emplace(kPreferenceKey, get_DefaultName()); }

std::string SystemLanguageNames::get_CurrentLanguage() const {
    return chosenLanguage_ ? chosenLanguage_->get_Value() : get_DefaultName();
}

void SystemLanguageNames::set_CurrentLanguage(const std::string& language) {
    // Before Awake there is no preference to write to, and the choice is dropped.
    if (chosenLanguage_) chosenLanguage_->set_Value(language);
}

bool SystemLanguageNames::LoadTerms(std::string_view prefix, const std::optional<std::string>& language) {
    LoadTimeProfiler::Begin(kProfilerBlock);
    LanguageFileLoader loader;
    loader.downloadedFiles = downloadedFiles;
    // No language given means the default name, not the player's choice; a caller that wants the
    // choice passes get_CurrentLanguage().
    const bool loaded = loader.LoadLanguage(prefix, language.value_or(get_DefaultName()));
    LoadTimeProfiler::End(kProfilerBlock);
    return loaded;
}
