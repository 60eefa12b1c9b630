/*
 * Maps a request name to a bundle and asset by markers, exact names and regular expressions, and
 * separately decides whether a name is refused. Choose tries its rules from top to bottom, and the
 * order matters because a name can carry several markers. The marker and system rules look at the
 * name alone; the model and voice rules also need a kept request of their type. Choose makes no
 * refusal check of its own.
 */
#include "game/battle/resource_name_analysis.h"

#include <algorithm>
#include <regex>

#include "game/battle/battle_resource_locations.h"
#include "game/battle/bridge/battle_resource_codes.h"

namespace {

namespace loc = BattleResourceLocations;

// Built once: the analysis runs for every request.
struct Patterns {
    // Choose reads fixed capture groups: 1 and 2 of characterData, 2 of model, 1 of item and of
    // voice. A changed pattern has to keep that numbering.
    std::regex set{std::string(loc::kSetPattern)};
    std::regex characterData{std::string(loc::kCharacterDataPattern)};
    std::regex model{std::string(loc::kModelPattern)};
    std::regex item{std::string(loc::kItemPattern)};
    std::regex voice{std::string(loc::kVoicePattern)};
};

const Patterns& patterns() {
    static const Patterns compiled;
    return compiled;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string concat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

}  // namespace

// "a/b/c" gives "c"; a name without a slash comes back whole, and one ending in a slash gives an
// empty text.
std::string ResourceNameAnalysis::LastPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::optional<BundleLocation> ResourceNameAnalysis::Choose(int32_t typeCode, std::string_view name,
                                                           bool keep) {
    const Patterns& p = patterns();
    // Kept as a named string because the match results point into it.
    const std::string text(name);
    std::smatch match;
    if (contains(name, loc::kEffectMarker) && !contains(name, loc::kLocalEffectMarker))
        return BundleLocation{std::string(loc::kEffectBundle), concat(LastPart(name), loc::kDataSuffix)};
    if (contains(name, loc::kSharedMarker) || contains(name, loc::kCameraMarker)) {
        // A marked name without a set ends here with none; the later rules don't see it.
        if (!std::regex_search(text, match, p.set)) return std::nullopt;
        return BundleLocation{concat(loc::kFighterBundlePrefix, match.str(0)),
                              concat(LastPart(name), loc::kDataSuffix)};
    }
    if (contains(name, loc::kCharacterDataMarker)) {
        if (!std::regex_search(text, match, p.characterData)) return std::nullopt;
        return BundleLocation{concat(loc::kFighterBundlePrefix, match.str(2)),
                              concat(concat(loc::kCharacterDataMarker, match.str(1)), loc::kDataSuffix)};
    }
    if (name == loc::kSystemTableName)
        return BundleLocation{std::string(loc::kSystemBundle), std::string(loc::kSystemTableAsset)};
    if (name == loc::kSystemParamsName)
        return BundleLocation{std::string(loc::kSystemBundle), std::string(loc::kSystemParamsAsset)};
    if (keep && typeCode == BattleResourceCodes::kModelCode) {
        if (std::regex_search(text, match, p.model))
            return BundleLocation{concat(loc::kFighterBundlePrefix, match.str(2)), match.str(0)};
        if (std::regex_search(text, match, p.item))
            return BundleLocation{std::string(loc::kItemBundle), match.str(1)};
        return std::nullopt;
    }
    if (keep && typeCode == BattleResourceCodes::Code(BattleResourceCodes::kVoiceIndex)) {
        if (std::regex_search(text, match, p.voice))
            return BundleLocation{concat(loc::kFighterBundlePrefix, match.str(1)), match.str(0)};
        return std::nullopt;
    }
    return std::nullopt;
}

bool ResourceNameAnalysis::IsRefused(std::string_view name) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, fall below 0x20
    // and get every non-ASCII name refused.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\'; }))
        return true;
    if (!name.empty() && name.front() == '/') return true;
    // Any ".." that climbs above the name's start leaves the root it is joined to.
    int depth = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // "a/../b" takes the depth through 1, 0, 1 and passes; "a/../../b" goes 1, 0, -1 and is
        // refused. Empty and "." parts leave it unchanged.
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        if (slash == std::string_view::npos) return false;
        start = slash + 1;
    }
}
