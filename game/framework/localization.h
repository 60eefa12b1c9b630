#pragma once

// The game's text dictionary: a multi-language term table filled from CSV tables (one column per
// language), a single-language key=value table and per-key overrides. The chosen language persists in
// the player preferences. Every row of the multi-language table holds one entry per language; an empty
// entry falls back to the row's first text. Static, main thread only.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/text_format.h"

namespace platform {
class TextAsset;
}

class Localization {
public:
    using Row = std::vector<std::string>;
    using Table = std::map<std::string, Row, std::less<>>;
    // Replaces the resource lookup of term files when installed; none for a missing file.
    using TermLoader = std::function<std::optional<std::string>(const std::string& name)>;
    using LanguageChanged = std::function<void()>;
    using TextFilter = std::function<std::string(const std::string&)>;
    // The right-to-left text pass: (text, first option, second option).
    using RightToLeftFix = std::function<std::string(const std::string&, bool, bool)>;

    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kTermResource = "Localization";
    // A row under this key is a comment row of the table, never a term.
    static constexpr const char* kReservedKey = "KEY";
    static constexpr const char* kRightToLeftLanguage = "Arabic";
    static constexpr const char* kVariantSuffix = "_Mobile";
    static constexpr const char* kNotLoadedText = "Localization: no table loaded; asked for ";
    static constexpr const char* kNoLanguagesText = "Localization: the table has no languages";
    static constexpr const char* kUnknownLanguageText = "Localization: no column for the language ";
    static constexpr const char* kDuplicateKeyText = "Localization: the key '";
    static constexpr const char* kDuplicateKeySuffix = "' is defined twice; the later row wins";

    Localization() = delete;

    // The hooks; none installed by default.
    static TermLoader termLoader;
    static LanguageChanged languageChanged;
    static TextFilter textFilter;
    // A pass-through until a shaping pass is plugged in.
    static RightToLeftFix rightToLeftFix;

    // Drops every table, hook and the current language, as at process start.
    static void Reset();

    static const Table& get_Table();
    static void set_Table(std::optional<Table> table);
    static const std::vector<std::string>& get_Languages();
    static const std::string& get_Language();
    static void set_Language(const std::string& name);
    static bool get_Loaded() { return state().loaded; }

    static bool LoadCsv(std::string_view bytes, bool merge = false);
    static bool LoadCsvAsset(const platform::TextAsset& asset, bool merge = false);
    static void LoadSingleTable(const platform::TextAsset& asset);
    static void SetSingleTableFromBytes(const std::string& language, std::string_view bytes);
    static void SetSingleTable(const std::string& language, std::map<std::string, std::string> table);
    static void SetOverride(const std::string& key, const std::string& text);
    static void ClearOverrides();
    static void SetSingleTerm(const std::string& key, const std::string& text);
    static void SetTerm(const std::string& language, const std::string& key, const std::string& text);
    // The row's cells go in: without a column list, in the table's language order; with one, cell i + 1
    // to the column list's language i.
    static void AddRow(std::span<const std::string> cells, const std::vector<std::string>* columns,
                       const std::map<std::string, int, std::less<>>& positions);

    // The text of the key: an override, the current language's text (the first language's when empty),
    // the single table's, else the key itself. None for an empty key or before any load.
    static std::optional<std::string> Get(std::string_view key);
    static std::string Format(std::string_view key, std::initializer_list<platform::FormatArg> args);
    static bool HasKey(std::string_view key);
    // The multi-language table's keys the pattern matches anywhere, in key order. Raises
    // std::regex_error for a malformed pattern.
    static std::vector<std::string> FindKeys(const std::string& pattern);

private:
    struct State {
        bool loaded = false;
        std::vector<std::string> languages;  // empty: none yet
        std::map<std::string, std::string, std::less<>> singleTable;
        Table table;
        std::map<std::string, std::string, std::less<>> overrides;
        int languageIndex = -1;
        std::string language;
        bool notifying = false;
    };
    static State& state();
    static std::optional<std::string> LoadTermBytes(const std::string& name);
    static bool LoadDefaultTable(const std::string& value);
    static bool ApplyLanguage(const std::string& value);
    static bool SelectColumn(const std::string& name);
    static std::string DefaultLanguage();
    static void StoreLanguage(const std::string& name);
    static void GrowRows(std::size_t length);
};
