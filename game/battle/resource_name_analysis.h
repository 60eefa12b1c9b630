#pragma once
// Turns the name of an engine load request into the bundle it is served from (the rules of the
// location scheme, first that applies), and refuses names that would leave the resource root.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct BundleLocation {
    std::string Bundle;
    std::string Asset;

    bool operator==(const BundleLocation&) const = default;
};

class ResourceNameAnalysis {
public:
    // The bundle and asset of the name; none when it is served from the resources.
    static std::optional<BundleLocation> Choose(int32_t typeCode, std::string_view name, bool keep);
    // Names that climb above their start with ".." (so that joined to a root and normalised they
    // would start with ".."), are absolute, or hold a backslash, NUL or other control character:
    // the battle data forms names from its own texts.
    static bool IsRefused(std::string_view name);

private:
    static std::string LastPart(std::string_view name);
};
