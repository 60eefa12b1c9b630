// Arbitrary bytes extracted as a zip archive into a temporary folder: nothing throws or hangs, nothing
// is written beside the folder, and no more than the size cap is written into it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/framework/debug_log.h"
#include "game/framework/zip_utility.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("zip-fuzz-" + std::to_string(::getpid()));
    constexpr std::uint64_t kCap = 1 << 20;
    ZipUtility::set_SizeCap(kCap);
    fs::remove_all(root);
    fs::create_directories(root / "sibling");
    const fs::path archive = root / "archive.zip";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ZipUtility::Unzip(archive.string(), (root / "out").string());
    std::uint64_t written = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        const std::string first = relative.begin()->string();
        if (first != "out" && first != "sibling" && first != "archive.zip") std::abort();
        if (first == "sibling" && relative != fs::path("sibling")) std::abort();
        if (first == "out" && entry.is_regular_file()) written += entry.file_size();
    }
    if (written > kCap) std::abort();
    fs::remove_all(root);
    return 0;
}
