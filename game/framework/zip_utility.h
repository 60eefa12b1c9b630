#pragma once
// Extracts a zip archive into a folder, overwriting, and builds an archive that stores files under
// their file names. Downloaded archives are untrusted: an entry whose name holds "..", a backslash or
// a drive, or is absolute, is skipped with an error (its file is then missing), every target must lie
// inside the folder, and extraction stops with an error once more than the size cap has been written.
// Calling thread; the pending file list and the cap are the utility's only state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZipUtility {
public:
    ZipUtility() = delete;

    static constexpr std::uint64_t kDefaultSizeCap = 256ull << 20;
    static constexpr const char* kUnsafeEntry = "ZipUtility: skipped an entry with an unsafe name: ";
    static constexpr const char* kOutsideRoot =
        "ZipUtility: skipped an entry that would land outside the folder: ";
    static constexpr const char* kSizeCapReached = "ZipUtility: extraction stopped past the size cap of ";
    static constexpr const char* kWriteFailed = "ZipUtility: could not write ";
    static constexpr const char* kDamaged = "ZipUtility: the archive is damaged at ";

    // Nothing is extracted from an archive that does not open; no failure is reported to the caller.
    static void Unzip(const std::string& archivePath, const std::string& folderPath);
    static void Zip(const std::string& archivePath, const std::vector<std::string>& filePaths);

    // Bytes written by one Unzip at most.
    static std::uint64_t get_SizeCap();
    static void set_SizeCap(std::uint64_t bytes);

    // True for a relative name of plain parts: no "..", no backslash, no drive, not absolute.
    static bool IsSafeEntryName(std::string_view name);

private:
    static std::vector<std::string>& Pending();
};
