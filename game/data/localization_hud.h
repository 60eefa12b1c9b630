#pragma once

// The localization component of the first scene: takes the table of supported languages and, on
// starting, merges each language's term table from the resources into Localization.

#include <string>
#include <vector>

#include "game/framework/localization_languages.h"
#include "platform/core/behaviour.h"

class LocalizationHud : public platform::Behaviour {
public:
    static constexpr const char* kTermFolder = "Localization/";
    static constexpr const char* kTermFilePrefix = "Terms_";

    void SetLanguages(std::vector<LanguageEntry> languages);
    const std::vector<LanguageEntry>& languages() const { return languages_; }

    // The resource path of a language's term table.
    static std::string TermTablePath(const LanguageEntry& language);
    // Merges the term table of every language that has one; answers how many were loaded.
    int LoadTermTables() const;

protected:
    void Start() override { LoadTermTables(); }

private:
    std::vector<LanguageEntry> languages_;
};
