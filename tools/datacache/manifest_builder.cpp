/*
 * Turns a folder of tables into a manifest and, on request, into a complete output folder. Both
 * public functions list the folder through the same sorted helper, so manifest entries, copies and
 * archive members are taken in one order. The manifest is built first, and a refused name throws
 * before anything is written. The folder is listed again for the copying, so it must not change
 * during a run.
 */
#include "tools/datacache/manifest_builder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/framework/zip_utility.h"
#include "platform/core/md5.h"

namespace datacache {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Tables(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the manifest the same from run
    // to run. Subfolders are not entered.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

DataManifest BuildManifest(const fs::path& tableFolder, const std::string& version) {
    DataManifest manifest;
    manifest.Version = version;
    for (const fs::path& file : Tables(tableFolder)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // For "items.csv" the name is "items" and the path "items.csv". Binary mode above makes
        // the digest cover the exact bytes on disk.
        DataManifestEntry entry{file.stem().string(), platform::Md5::ToHex(platform::Md5::Of(bytes.str())),
                                file.filename().string()};
        if (!DataManifest::IsSafeName(entry.Name) || !DataManifest::IsSafePath(entry.Path))
            throw std::runtime_error("datacache: the table name is refused by the manifest: " + entry.Path);
        manifest.Files.push_back(std::move(entry));
    }
    return manifest;
}

DataManifest WriteServedFolder(const fs::path& tableFolder, const fs::path& outFolder,
                               const std::string& version, bool bundle) {
    // Runs before the output folder is created, so a refused table name leaves no partial output.
    DataManifest manifest = BuildManifest(tableFolder, version);
    fs::create_directories(outFolder);
    std::vector<std::string> files;
    for (const fs::path& file : Tables(tableFolder)) {
        fs::copy_file(file, outFolder / file.filename(), fs::copy_options::overwrite_existing);
        // Keeps the path of the source table, not of the copy, so the archive is made from the
        // input folder.
        files.push_back(file.string());
    }
    // The temporary stream is closed at the end of this statement, so the manifest is flushed
    // before the archive is made.
    std::ofstream(outFolder / "manifest.json", std::ios::binary) << manifest.ToJson();
    if (bundle) {
        const fs::path archive = outFolder / (version + ".zip");
        // Clears an archive left by an earlier run of the same version, so Zip starts with no file
        // at that path. Removing a missing file is not an error.
        fs::remove(archive);
        ZipUtility::Zip(archive.string(), files);
    }
    return manifest;
}

}  // namespace datacache
