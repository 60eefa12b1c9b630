/*
 * Judges a name by its text first and by the file system second. WhyUnsafe looks at the text alone
 * and gives the first reason it meets; ResolveUnder begins with that check, then follows symbolic
 * links, which the text cannot reveal.
 */
#include "platform/core/bundle_name.h"

#include <system_error>

namespace platform {

std::string BundleName::WhyUnsafe(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > 255) return "name longer than 255 bytes";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return "control character in name";
        if (c == '\\') return "backslash in name";
        if (c == ':') return "scheme or drive in name";
    }
    if (name.front() == '/') return "leading separator in name";
    std::size_t start = 0;
    // The <= lets a trailing slash show: for "a/" the second round starts at 2, finds an empty
    // part and refuses the name.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty()) return "empty folder in name";
        if (part == "." || part == "..") return "relative folder in name";
        start = end + 1;
    }
    return {};
}

bool BundleName::IsSafe(std::string_view name) {
    return WhyUnsafe(name).empty();
}

std::optional<std::filesystem::path> BundleName::ResolveUnder(const std::filesystem::path& root,
                                                              std::string_view relative) {
    if (!IsSafe(relative)) return std::nullopt;
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    // The weak form accepts a path whose last parts do not exist yet, such as a file about to be
    // written.
    const auto full = std::filesystem::weakly_canonical(base / std::filesystem::path(relative), ec);
    if (ec) return std::nullopt;
    const auto rel = full.lexically_relative(base);
    // Compared part by part, not by characters: against /data, /database gives ../database and is
    // refused.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return std::nullopt;
    return full;
}

}  // namespace platform
