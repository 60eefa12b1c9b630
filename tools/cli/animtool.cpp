// animtool: builds "OMO " animation blocks from their JSON sources (see tools/datatool/omo_source.h).
//   animtool SOURCE.json -o OUT.omo [--big-endian]
//   animtool SOURCE.json... --out-dir DIR [--big-endian]     (DIR/<source name>.omo for each)
// --big-endian writes the blocks in the other byte order, whatever the sources say.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datatool/omo_source.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: animtool SOURCE.json -o OUT.omo [--big-endian]\n"
                 "       animtool SOURCE.json... --out-dir DIR [--big-endian]\n");
    return 2;
}

void build(const std::filesystem::path& source, const std::filesystem::path& output, bool bigEndian) {
    datatool::OmoSource animation = datatool::omoFromFile(source);
    if (bigEndian) animation.bigEndian = true;
    const std::vector<uint8_t> bytes = datatool::writeOmo(animation);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + output.string());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path output;
    std::filesystem::path outputDir;
    bool bigEndian = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--out-dir" && i + 1 < argc) {
            outputDir = argv[++i];
        } else if (arg == "--big-endian") {
            bigEndian = true;
        } else if (!arg.starts_with("-")) {
            sources.emplace_back(arg);
        } else {
            return usage();
        }
    }
    if (sources.empty() || output.empty() == outputDir.empty() || (!output.empty() && sources.size() != 1)) {
        return usage();
    }

    try {
        if (!output.empty()) {
            build(sources.front(), output, bigEndian);
        } else {
            std::filesystem::create_directories(outputDir);
            for (const std::filesystem::path& source : sources) {
                build(source, outputDir / source.filename().replace_extension(".omo"), bigEndian);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "animtool: %s\n", error.what());
        return 1;
    }
    return 0;
}
