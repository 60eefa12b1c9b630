/*
 * Answers texts by key from static state: a table with a row per key and a column per language, a
 * single-language table, and overrides that go before both. Changing the language leads to
 * ApplyLanguage, which loads a table if there is none and then looks for a matching column.
 * Selecting a column or installing a single table stores the language in the player preferences
 * and calls languageChanged. Get refuses to answer until a load has been marked as done.
 */
#include "game/framework/localization.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "game/framework/csv_reader.h"
#include "game/framework/debug_log.h"
#include "game/framework/localization_languages.h"
#include "platform/core/application.h"
#include "platform/core/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"

namespace {

std::string PassThrough(const std::string& text, bool, bool) {
    return text;
}

}  // namespace

Localization::TermLoader Localization::termLoader;
Localization::LanguageChanged Localization::languageChanged;
Localization::TextFilter Localization::textFilter;
Localization::RightToLeftFix Localization::rightToLeftFix = PassThrough;

Localization::State& Localization::state() {
    static State instance;
    return instance;
}

void Localization::Reset() {
    // Only memory is cleared: the language name in the player preferences survives and can be read
    // again by the next load.
    state() = State{};
    termLoader = nullptr;
    languageChanged = nullptr;
    textFilter = nullptr;
    rightToLeftFix = PassThrough;
}

std::string Localization::DefaultLanguage() {
    return LocalizationLanguages::GetAll().front().Name;
}

void Localization::StoreLanguage(const std::string& name) {
    platform::PlayerPrefs::SetString(kLanguageKey, name);
}

std::optional<std::string> Localization::LoadTermBytes(const std::string& name) {
    // A set loader replaces the resource lookup completely: its nullopt is final and no asset is
    // tried.
    if (termLoader) return termLoader(name);
    if (!platform::Application::isPlaying()) return std::nullopt;
    const platform::Ref<platform::TextAsset> asset = platform::Resources::Load<platform::TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->bytes();
}

const Localization::Table& Localization::get_Table() {
    if (!state().loaded) LoadDefaultTable(platform::PlayerPrefs::GetString(kLanguageKey, DefaultLanguage()));
    return state().table;
}

void Localization::set_Table(std::optional<Table> table) {
    State& s = state();
    // Passing nullopt empties the table and clears the loaded mark, so the next get_Table loads
    // again; the language list stays.
    s.loaded = table.has_value();
    s.table = table ? std::move(*table) : Table{};
}

const std::vector<std::string>& Localization::get_Languages() {
    get_Table();
    return state().languages;
}

const std::string& Localization::get_Language() {
    State& s = state();
    if (s.language.empty()) {
        s.language = platform::PlayerPrefs::GetString(kLanguageKey, DefaultLanguage());
        ApplyLanguage(s.language);
    }
    return s.language;
}

void Localization::set_Language(const std::string& name) {
    State& s = state();
    if (name == s.language) return;
    s.language = name;
    ApplyLanguage(name);
}

bool Localization::LoadDefaultTable(const std::string& value) {
    State& s = state();
    std::optional<std::string> bytes;
    if (!s.loaded) {
        bytes = LoadTermBytes(kTermResource);
        // Marked before the result is known, so an absent shared resource is not asked for again
        // on each later call.
        s.loaded = true;
    }
    if (bytes && LoadCsv(*bytes, false)) return true;
    const std::string language = value.empty() ? s.language : value;
    if (language.empty()) return false;
    // The language's own resource wins. Without it, shared bytes that LoadCsv refused are read as
    // a key and text dictionary; the load fails when there are no bytes from either.
    if (std::optional<std::string> own = LoadTermBytes(language)) bytes = std::move(own);
    if (!bytes) return false;
    SetSingleTableFromBytes(language, *bytes);
    return true;
}

bool Localization::ApplyLanguage(const std::string& value) {
    State& s = state();
    if (!value.empty()) {
        if (s.table.empty() && !LoadDefaultTable(value)) return false;
        if (SelectColumn(value)) return true;
    }
    // Reached for an empty name or one without a column. A filled single table still counts as
    // success, as it does right after LoadDefaultTable installed one.
    if (!s.singleTable.empty()) return true;
    s.singleTable.clear();
    s.table.clear();
    if (value.empty()) platform::PlayerPrefs::DeleteKey(kLanguageKey);
    return false;
}

bool Localization::SelectColumn(const std::string& name) {
    State& s = state();
    s.languageIndex = -1;
    if (s.table.empty()) return false;
    for (std::size_t i = 0; i < s.languages.size(); ++i) {
        if (s.languages[i] != name) continue;
        s.singleTable.clear();
        s.languageIndex = static_cast<int>(i);
        s.language = name;
        StoreLanguage(name);
        if (languageChanged) languageChanged();
        return true;
    }
    return false;
}

void Localization::GrowRows(std::size_t length) {
    // Rows only grow, each new entry copying the row's first text; a row that was short of the table's
    // languages (after a single table narrowed them) is brought back to full length.
    for (auto& [key, row] : state().table) {
        if (row.size() < length) row.resize(length, row.empty() ? std::string() : row.front());
    }
}

bool Localization::LoadCsv(std::string_view bytes, bool merge) {
    CsvReader reader{std::string(bytes)};
    const std::vector<std::string>* header = reader.ReadCsvRow();
    // The header's first cell heads the keys, so a usable table needs at least two cells; a
    // refusal here leaves the state untouched.
    if (!header || header->size() < 2) return false;
    const std::vector<std::string> names(header->begin() + 1, header->end());

    State& s = state();
    if (s.language.empty()) s.loaded = false;
    // A call made from inside the languageChanged hook merges even when not asked to, so a table
    // added there does not wipe the one just loaded. An empty language has cleared the loaded mark
    // above, which forces a fresh load and a new choice of language.
    const bool merging = s.loaded && (merge || s.notifying) && !s.languages.empty();
    if (!merging) {
        s.table.clear();
        s.languages = names;
        if (!s.loaded) {
            s.language = platform::PlayerPrefs::GetString(kLanguageKey, names.front());
            s.loaded = true;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == s.language) s.languageIndex = static_cast<int>(i);
        }
    } else {
        for (const std::string& name : names) {
            if (std::find(s.languages.begin(), s.languages.end(), name) != s.languages.end()) continue;
            s.languages.push_back(name);
            // With languages A and B and a new C, the row {a, b} becomes {a, b, a} before the
            // file's own texts are written over it.
            GrowRows(s.languages.size());
        }
    }

    std::map<std::string, int, std::less<>> positions;
    for (std::size_t i = 0; i < s.languages.size(); ++i) positions[s.languages[i]] = static_cast<int>(i);
    for (const std::vector<std::string>* row = reader.ReadCsvRow(); row && !row->empty();
         row = reader.ReadCsvRow()) {
        if (row->front().empty()) continue;
        AddRow(*row, merging ? &names : nullptr, positions);
    }

    if (!s.notifying && languageChanged) {
        s.notifying = true;
        // The hook is taken out while it runs, so loads it makes do not call it again. Restore
        // puts it back even after an exception, and is declared after hook so that it is destroyed
        // first, while the callable still exists.
        LanguageChanged hook = std::move(languageChanged);
        languageChanged = nullptr;
        struct Restore {
            LanguageChanged& hook;
            bool& notifying;
            ~Restore() {
                languageChanged = std::move(hook);
                notifying = false;
            }
        } restore{hook, s.notifying};
        hook();
    }
    return true;
}

bool Localization::LoadCsvAsset(const platform::TextAsset& asset, bool merge) {
    return LoadCsv(asset.bytes(), merge);
}

void Localization::AddRow(std::span<const std::string> cells, const std::vector<std::string>* columns,
                          const std::map<std::string, int, std::less<>>& positions) {
    if (cells.size() < 2 || cells[0].empty() || cells[0] == kReservedKey) return;
    State& s = state();
    const std::string& key = cells[0];
    const auto existing = s.table.find(key);
    Row texts;
    if (!columns) {
        // A fresh load maps cells by position: with two languages, {k, a} gives {a, ""} and a
        // fourth cell is dropped.
        texts.resize(s.languages.size());
        const std::size_t end = std::min(cells.size(), s.languages.size() + 1);
        for (std::size_t i = 1; i < end; ++i) texts[i - 1] = cells[i];
    } else {
        // A merge starts from the stored row and writes just the columns its header names: with
        // languages A, B and C and a header naming C alone, {k, c} sets entry 2 and keeps the
        // others.
        texts = existing != s.table.end() ? existing->second : Row();
        if (texts.size() < s.languages.size()) texts.resize(s.languages.size());
        for (std::size_t i = 0; i < columns->size() && i + 1 < cells.size(); ++i) {
            const auto position = positions.find((*columns)[i]);
            if (position != positions.end()) texts[static_cast<std::size_t>(position->second)] = cells[i + 1];
        }
    }
    if (existing != s.table.end()) {
        existing->second = std::move(texts);
        if (!columns) DebugLog::LogWarning(std::string(kDuplicateKeyText) + key + kDuplicateKeySuffix);
    } else {
        s.table.emplace(key, std::move(texts));
    }
}

void Localization::SetSingleTableFromBytes(const std::string& language, std::string_view bytes) {
    CsvReader reader{std::string(bytes)};
    SetSingleTable(language, reader.ReadDictionary());
}

void Localization::LoadSingleTable(const platform::TextAsset& asset) {
    CsvReader reader(asset);
    SetSingleTable(asset.name(), reader.ReadDictionary());
}

void Localization::SetSingleTable(const std::string& language, std::map<std::string, std::string> table) {
    State& s = state();
    s.language = language;
    StoreLanguage(language);
    s.singleTable = {table.begin(), table.end()};
    s.loaded = true;
    // The index is left open; Get works it out from the list, which now holds this one language.
    s.languageIndex = -1;
    s.languages = {language};
    if (languageChanged) languageChanged();
}

void Localization::SetOverride(const std::string& key, const std::string& text) {
    State& s = state();
    // Empty text removes the override, so an override cannot blank a term.
    if (text.empty()) {
        s.overrides.erase(key);
    } else {
        s.overrides[key] = text;
    }
}

void Localization::ClearOverrides() {
    state().overrides.clear();
}

void Localization::SetSingleTerm(const std::string& key, const std::string& text) {
    state().singleTable[key] = text;
}

void Localization::SetTerm(const std::string& language, const std::string& key, const std::string& text) {
    State& s = state();
    // get_Languages may load the default table first, so the term joins the loaded languages
    // instead of starting a list of its own.
    if (get_Languages().empty()) s.languages = {language};
    auto found = std::find(s.languages.begin(), s.languages.end(), language);
    std::size_t position = static_cast<std::size_t>(found - s.languages.begin());
    if (found == s.languages.end()) {
        position = s.languages.size();
        s.languages.push_back(language);
        GrowRows(s.languages.size());
    }
    auto row = s.table.find(key);
    if (row == s.table.end()) {
        Row texts(s.languages.size());
        // The first entry is filled too because Get falls back to it: with languages A, B and C,
        // setting B gives {b, b, ""}, and C then reads b.
        texts[0] = text;
        row = s.table.emplace(key, std::move(texts)).first;
    }
    if (row->second.size() <= position) row->second.resize(s.languages.size());
    row->second[position] = text;
}

std::optional<std::string> Localization::Get(std::string_view key) {
    if (key.empty()) return std::nullopt;
    State& s = state();
    if (!s.loaded) {
        DebugLog::LogError(std::string(kNotLoadedText) + std::string(key));
        return std::nullopt;
    }
    if (s.languages.empty()) {
        DebugLog::LogError(kNoLanguagesText);
        return std::nullopt;
    }
    // This must be a copy: get_Language returns a reference to s.language, which is overwritten
    // below before the warning names the language asked for.
    const std::string asked = get_Language();
    if (s.languageIndex == -1) {
        const auto found = std::find(s.languages.begin(), s.languages.end(), asked);
        if (found != s.languages.end()) s.languageIndex = static_cast<int>(found - s.languages.begin());
    }
    if (s.languageIndex == -1) {
        s.languageIndex = 0;
        s.language = s.languages.front();
        DebugLog::LogWarning(std::string(kUnknownLanguageText) + asked);
    }
    // Overrides come first, then the table, then the single table; a key found nowhere is returned
    // as its own text.
    if (const auto found = s.overrides.find(key); found != s.overrides.end()) return found->second;
    if (const auto found = s.table.find(key); found != s.table.end() && !found->second.empty()) {
        const Row& row = found->second;
        const auto index = static_cast<std::size_t>(s.languageIndex);
        // An empty cell falls back to the first language's text.
        if (index < row.size()) return row[index].empty() ? row.front() : row[index];
        std::string text = row.front();
        if (s.language == kRightToLeftLanguage) {
            if (rightToLeftFix) text = rightToLeftFix(text, true, false);
            if (textFilter) text = textFilter(text);
        }
        return text;
    }
    if (const auto found = s.singleTable.find(key); found != s.singleTable.end()) return found->second;
    return std::string(key);
}

std::string Localization::Format(std::string_view key, std::initializer_list<platform::FormatArg> args) {
    return platform::Format(Get(key).value_or(std::string()), args);
}

bool Localization::HasKey(std::string_view key) {
    State& s = state();
    if (!s.loaded) set_Language(platform::PlayerPrefs::GetString(kLanguageKey, DefaultLanguage()));
    // A key counts as present when its plain or its suffixed form is in either table.
    const std::string variant = std::string(key) + kVariantSuffix;
    return s.table.contains(variant) || s.singleTable.contains(variant) || s.table.contains(key) ||
           s.singleTable.contains(key);
}

std::vector<std::string> Localization::FindKeys(const std::string& pattern) {
    // The pattern may match anywhere in a key, so a whole match needs ^ and $; an invalid one
    // throws std::regex_error. Only the table is searched, and nothing is loaded for it.
    const std::regex expression(pattern);
    std::vector<std::string> keys;
    for (const auto& [key, row] : state().table) {
        if (std::regex_search(key, expression)) keys.push_back(key);
    }
    return keys;
}
