#pragma once
// A pack described in JSON:
//   { "scrambled": true, "keySeed": 7, "compressionLevel": 6,
//     "faults": { "headerLength": 148, "recordCount": 3, "wrongKeyWord": true, "truncateTo": 100 },
//     "records": [ { "type": "MHD", "name": "a00_mot", "file": "a00_mot.bin", "store": false,
//                    "tag": "0x72657364",
//                    "faults": { "unitLength": 0, "storedSize": 4, "unpackedSize": 9,
//                                "wrongChecksum": true } } ] }
// A record's bytes come from exactly one of "file" (relative to the manifest's folder), "text"
// (UTF-8 as written), "hex" (pairs of hex digits, spaces allowed), "json" (any value, dumped
// compactly) or "source" (a record source built as recordtool builds it, record_source.h: a file
// relative to the manifest's folder, or the source object itself). Records are compressed unless "store" is true. Everything but "records", a
// record's "type", "name" and its bytes is optional; "faults" only serve tests of readers.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/datatool/pack_writer.h"

namespace datatool {

// Throws std::invalid_argument (or std::runtime_error for an unreadable file) with the reason.
PackWriter packFromManifest(const nlohmann::json& manifest, const std::filesystem::path& baseDir);
PackWriter packFromManifestFile(const std::filesystem::path& path);

}  // namespace datatool
