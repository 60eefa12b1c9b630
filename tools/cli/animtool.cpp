// animtool: builds animation library blocks from their JSON sources, by the source's "format": "omo"
// animation blocks (tools/datatool/omo_source.h), "nhb" helper-bone data (nhb_source.h) and "swb"
// swing-bone data (swb_source.h).
//   animtool SOURCE.json -o OUT [--big-endian]
//   animtool SOURCE.json... --out-dir DIR [--big-endian]     (DIR/<source name>.<format> for each)
// --big-endian writes the blocks in the other byte order, whatever the sources say.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datatool/nhb_source.h"
#include "tools/datatool/omo_source.h"
#include "tools/datatool/swb_source.h"

namespace {

// Prints both command forms and returns 2, so main can return the result directly. Status 2 marks
// a command line that was not understood, while 1 marks a build that failed.
int usage() {
    std::fprintf(stderr,
                 "usage: animtool SOURCE.json -o OUT [--big-endian]\n"
                 "       animtool SOURCE.json... --out-dir DIR [--big-endian]\n");
    return 2;
}

// The format a source names; "omo" when it names none.
std::string formatOf(const std::filesystem::path& source) {
    std::ifstream in(source);
    // Checked apart from parsing, so a file that cannot be opened is reported as such and not as a
    // JSON syntax error.
    if (!in) throw std::runtime_error("cannot read " + source.string());
    try {
        // Besides bad syntax, value() throws when the document is not an object or when "format"
        // is not a string. Both are nlohmann exceptions, so the handler below puts the file's path
        // in front of them too.
        return nlohmann::json::parse(in).value("format", std::string("omo"));
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(source.string() + ": " + error.what());
    }
}

// Picks the reader and writer pair for the format and returns the finished bytes without touching
// any output. The format comes from the caller, which has already taken it from the same source.
std::vector<uint8_t> blockOf(const std::filesystem::path& source, const std::string& format, bool bigEndian) {
    if (format == "omo") {
        datatool::OmoSource animation = datatool::omoFromFile(source);
        // The flag only ever switches big-endian on. Without it, the byte order that the source
        // reader chose stays as it is.
        if (bigEndian) animation.bigEndian = true;
        return datatool::writeOmo(animation);
    }
    std::ifstream in(source);
    const nlohmann::json json = nlohmann::json::parse(in);
    try {
        if (format == "nhb") {
            datatool::NhbSource helpers = datatool::helperBoneDataFromJson(json);
            if (bigEndian) helpers.bigEndian = true;
            return datatool::writeHelperBoneData(helpers);
        }
        if (format == "swb") {
            datatool::SwbSource swing = datatool::swingBoneDataFromJson(json);
            if (bigEndian) swing.bigEndian = true;
            return datatool::writeSwingBoneData(swing);
        }
    } catch (const std::invalid_argument& error) {
        // The JSON readers are handed only the parsed value and cannot know the file, so the path
        // is added here. This matters with --out-dir, where one run goes through several sources.
        throw std::invalid_argument(source.string() + ": " + error.what());
    }
    // Reached only when no branch above has returned, so a new format needs its own branch before
    // this line.
    throw std::invalid_argument(source.string() + ": unknown format \"" + format + "\"");
}

void build(const std::filesystem::path& source, const std::filesystem::path& output, bool bigEndian) {
    // The whole block is built before the output is opened. Opening truncates the file, so this
    // order keeps an existing output intact when the source is rejected.
    const std::vector<uint8_t> bytes = blockOf(source, formatOf(source), bigEndian);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so this
    // one test covers both a failed open and a failed write.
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
        // An option that lacks its value, such as a trailing "-o", fails this test, is no source
        // either because it starts with "-", and so ends in usage().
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
    // The middle test demands exactly one of -o and --out-dir: with neither, both sides are true,
    // and with both, both are false, so either case compares equal and is refused. The last test
    // limits -o to a single source.
    if (sources.empty() || output.empty() == outputDir.empty() || (!output.empty() && sources.size() != 1)) {
        return usage();
    }

    try {
        if (!output.empty()) {
            build(sources.front(), output, bigEndian);
        } else {
            std::filesystem::create_directories(outputDir);
            // Sources are built in command-line order and the first exception ends the loop, so
            // outputs written before it stay in the folder.
            for (const std::filesystem::path& source : sources) {
                // The format is read here for the extension and again inside build for the block.
                // Only the last extension is replaced and the source's folder is dropped:
                // "in/walk.json" with format "nhb" becomes walk.nhb in the output folder.
                build(source, outputDir / source.filename().replace_extension("." + formatOf(source)),
                      bigEndian);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "animtool: %s\n", error.what());
        return 1;
    }
    return 0;
}
