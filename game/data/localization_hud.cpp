/*
 * Builds a term table path for each configured language and merges the tables found there. The
 * languages must be set before the component starts, because starting loads whatever list it has
 * then.
 */
#include "game/data/localization_hud.h"

#include <cctype>
#include <utility>

#include "game/framework/localization.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"

void LocalizationHud::SetLanguages(std::vector<LanguageEntry> languages) {
    languages_ = std::move(languages);
}

// "English" gives "Localization/Terms_english".
std::string LocalizationHud::TermTablePath(const LanguageEntry& language) {
    std::string name = language.Name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(kTermFolder) + kTermFilePrefix + name;
}

int LocalizationHud::LoadTermTables() const {
    int loaded = 0;
    for (const LanguageEntry& language : languages_) {
        const auto asset = platform::Resources::Load<platform::TextAsset>(TermTablePath(language));
        // A language without a table is skipped and not counted; the others still load.
        if (asset && Localization::LoadCsv(asset->bytes(), true)) ++loaded;
    }
    return loaded;
}
