#pragma once
// The data manifest: a version and the list of data files, each with a name, an MD5 digest
// (hexadecimal, any letter case) and a path relative to the server's address. Manifests come from the
// network, and names and paths become file paths and addresses, so Parse refuses a name outside
// [A-Za-z0-9_.-]+ (or "." or ".."), a version of other characters, and a path that is absolute,
// climbs with "..", holds a backslash, a drive or a scheme.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class DataManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DataManifestEntry {
    std::string Name;
    std::string Md5;
    std::string Path;
};

struct DataManifest {
    static constexpr const char* kVersionKey = "version";
    static constexpr const char* kFilesKey = "files";
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kMd5Key = "md5";
    static constexpr const char* kPathKey = "path";

    std::string Version;
    std::vector<DataManifestEntry> Files;

    // DataManifestError naming what was wrong (and the entry).
    static DataManifest Parse(std::string_view text);
    std::string ToJson() const;
    // The first entry of that exact name; null when none has it.
    const DataManifestEntry* Find(std::string_view name) const;

    static bool IsSafeName(std::string_view name);
    static bool IsSafePath(std::string_view path);
};
