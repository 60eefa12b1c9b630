// Manifest texts from a server: a text that is not a manifest, or names a file it may not, fails with
// DataManifestError and nothing else escapes; what parses holds only safe names and paths and writes
// back to a text that parses to the same manifest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        const DataManifest manifest = DataManifest::Parse(input);
        for (const DataManifestEntry& entry : manifest.Files) {
            if (!DataManifest::IsSafeName(entry.Name) || !DataManifest::IsSafePath(entry.Path)) std::abort();
        }
        const DataManifest again = DataManifest::Parse(manifest.ToJson());
        if (again.Version != manifest.Version || again.Files.size() != manifest.Files.size()) std::abort();
    } catch (const DataManifestError&) {
    }
    return 0;
}
