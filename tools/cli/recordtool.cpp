// recordtool: builds one binary record file from its JSON source (see tools/datatool/record_source.h).
//   recordtool SOURCE.json -o OUT.bin
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/datatool/record_source.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: recordtool SOURCE.json -o OUT.bin\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (!arg.starts_with("-") && source.empty()) {
            source = arg;
        } else {
            return usage();
        }
    }
    if (source.empty() || output.empty()) return usage();

    try {
        // The record file is complete in memory before the output is opened and truncated, so a
        // rejected source does not destroy an earlier result.
        const std::vector<uint8_t> bytes = datatool::buildRecordFileFromSource(source);
        std::ofstream out(output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches an output that could not be opened, because the write leaves such a stream
        // failed.
        if (!out) throw std::runtime_error("cannot write " + output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "recordtool: %s\n", error.what());
        // Returns 1 for a failed build; usage() returns 2 for a bad command line, so scripts can
        // tell the two apart.
        return 1;
    }
    return 0;
}
