/*
 * Turns manifest text into a checked list of bundles and answers dependency queries over it. Parse
 * fills entries_ and index_ together, the index giving each name's position in the list, and hands
 * the object out only once every check has passed. Later lookups by name go through find, and an
 * unknown name gives an empty result, not an error.
 */
#include "platform/core/bundle_manifest.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/bundle_name.h"
#include "platform/core/sha256.h"

namespace platform {
namespace {

// Returns null so that Parse can report and leave in one statement; the caller may pass no error
// string.
std::unique_ptr<BundleManifest> Fail(std::string* error, std::string why) {
    if (error) *error = "bundle manifest: " + std::move(why);
    return nullptr;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::unique_ptr<BundleManifest> BundleManifest::Parse(std::string_view text, std::string* error) {
    // Tested before parsing, so the limit also bounds the parser's work.
    if (text.size() > kMaxBytes) return Fail(error, "larger than " + std::to_string(kMaxBytes) + " bytes");
    // With exceptions turned off, bad text comes back as a discarded value, which has to be tested
    // before anything else is asked of it.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail(error, "not JSON");
    if (!json.is_object()) return Fail(error, "not a JSON object");
    const auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return Fail(error, std::string("format is not \"") + kFormat + "\"");
    const auto bundles = json.find("bundles");
    if (bundles == json.end() || !bundles->is_array()) return Fail(error, "\"bundles\" is not an array");
    if (bundles->size() > kMaxBundles) return Fail(error, "too many bundles");

    auto manifest = std::make_unique<BundleManifest>();
    for (const auto& item : *bundles) {
        if (!item.is_object()) return Fail(error, "a bundle entry is not an object");
        const auto name = item.find("name");
        if (name == item.end() || !name->is_string()) return Fail(error, "a bundle entry has no name");
        Entry entry;
        entry.name = name->get<std::string>();
        if (const std::string why = BundleName::WhyUnsafe(entry.name); !why.empty())
            return Fail(error, "bundle name refused (" + why + ")");
        const auto digest = item.find("sha256");
        if (digest == item.end() || !digest->is_string() || !Sha256::IsHexDigest(digest->get<std::string>()))
            return Fail(error, "bundle " + entry.name + " has no SHA-256 digest of 64 hexadecimal digits");
        // Kept in one letter case so that digests can be compared as plain text.
        entry.sha256 = Lower(digest->get<std::string>());
        // The key is optional: without it the list stays empty, while a value of another type
        // refuses the whole manifest.
        if (const auto deps = item.find("dependencies"); deps != item.end()) {
            if (!deps->is_array()) return Fail(error, "dependencies of " + entry.name + " are not an array");
            for (const auto& dep : *deps) {
                if (!dep.is_string()) return Fail(error, "a dependency of " + entry.name + " is not a name");
                entry.dependencies.push_back(dep.get<std::string>());
            }
        }
        // The list's size before the push is the position this entry is about to take, 0 for the
        // first. emplace leaves a name already present alone and reports false, which is how a
        // duplicate shows. It must run before the entry is moved from, as it copies the name.
        if (!manifest->index_.emplace(entry.name, manifest->entries_.size()).second)
            return Fail(error, "bundle " + entry.name + " is listed twice");
        manifest->entries_.push_back(std::move(entry));
    }
    // Needs a pass of its own, because a bundle may depend on one listed further down. Only
    // self-dependency is refused; a longer loop, a needing b and b needing a, is accepted, so
    // walks over dependencies must cope with it.
    for (const Entry& entry : manifest->entries_) {
        for (const std::string& dep : entry.dependencies) {
            if (dep == entry.name) return Fail(error, "bundle " + entry.name + " depends on itself");
            if (!manifest->index_.count(dep))
                return Fail(error, "bundle " + entry.name + " depends on an unlisted bundle");
        }
    }
    return manifest;
}

const BundleManifest::Entry* BundleManifest::find(std::string_view name) const {
    const auto it = index_.find(name);
    // Points into entries_, so it holds only as long as that list is neither changed nor
    // destroyed.
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::unique_ptr<BundleManifest> BundleManifest::Clone() const {
    auto copy = std::make_unique<BundleManifest>();
    copy->entries_ = entries_;
    // Holds positions, not pointers, so it fits the copied list as it stands.
    copy->index_ = index_;
    return copy;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> BundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
        if (entry.name.find('.') != std::string::npos) names.push_back(entry.name);
    return names;
}

std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->dependencies : std::vector<std::string>{};
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> all;
    // Starting with the name itself keeps it out of its own answer when a loop leads back to it.
    std::set<std::string, std::less<>> seen{std::string(name)};
    // Breadth first, so a bundle's own dependencies come before theirs.
    for (std::size_t next = 0, pass = 0;; ++pass) {
        const std::vector<std::string> from =
            pass == 0 ? GetDirectDependencies(name) : GetDirectDependencies(all[next++]);
        for (const std::string& dep : from)
            if (seen.insert(dep).second) all.push_back(dep);
        if (pass > 0 && next >= all.size()) break;
        if (pass == 0 && all.empty()) break;
    }
    return all;
}

std::string BundleManifest::GetBundleDigest(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->sha256 : std::string();
}

}  // namespace platform
