#pragma once
// Builds what the data cache downloads from a folder of tables: the manifest (every regular file of the
// folder, in name order: its stem as the name, its lower-case MD5, its file name as the path) and,
// optionally, the bundle zip of the version holding the files under their names.
#include <filesystem>
#include <string>

#include "game/data/data_manifest.h"

namespace datacache {

DataManifest BuildManifest(const std::filesystem::path& tableFolder, const std::string& version);

// Writes manifest.json, the tables and, with `bundle`, <version>.zip into the output folder; returns
// the manifest. std::runtime_error for a table whose name the manifest would refuse.
DataManifest WriteServedFolder(const std::filesystem::path& tableFolder,
                               const std::filesystem::path& outFolder, const std::string& version,
                               bool bundle);

}  // namespace datacache
