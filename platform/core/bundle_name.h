#pragma once
// Checks on names that come from downloaded data (bundle names of a manifest or of master data,
// on-demand tags) before they are appended to URLs or turned into file paths.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class BundleName {
public:
    BundleName() = delete;

    // Relative folders of plain names: not empty, no "." or ".." part, no leading or doubled slash,
    // no backslash, no scheme or drive (':'), no NUL or other control character, at most 255 bytes.
    static bool IsSafe(std::string_view name);
    // The reason a name is refused; empty for a safe name.
    static std::string WhyUnsafe(std::string_view name);
    // root / relative when that stays under root after resolving "." / ".." and symbolic links of the
    // existing part; none otherwise.
    static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root,
                                                             std::string_view relative);
};

}  // namespace platform
