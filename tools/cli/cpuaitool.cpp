// cpuaitool: builds a CPU AI tables file from its JSON source (see tools/datatool/cpu_ai_writer.h),
// or prints what a tables file holds.
//   cpuaitool SOURCE.json -o OUT.cpuai
//   cpuaitool --print FILE.cpuai
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datatool/cpu_ai_writer.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: cpuaitool SOURCE.json -o OUT.cpuai\n       cpuaitool --print FILE.cpuai\n");
    return 2;
}

// Reads the 4-byte word at a word index, not a byte index: index 3 covers bytes 12 to 15. Copying
// with memcpy avoids any alignment demand on the record pointer, and the value is taken in the
// host's byte order.
int32_t wordAt(const uint8_t* record, size_t index) {
    int32_t value;
    std::memcpy(&value, record + index * 4, sizeof value);
    return value;
}

// Prints one line per record with each word as a signed integer, whatever the field means. The
// number of columns follows from recordSize / 4, so a 24-byte record would give 6; the titles
// passed in by print have to be kept in step with the record layouts by hand.
void printWords(const char* title, const uint8_t* records, int count, size_t recordSize) {
    std::printf("%s: %d\n", title, count);
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = records + static_cast<size_t>(i) * recordSize;
        std::printf(" ");
        for (size_t w = 0; w < recordSize / 4; ++w) std::printf(" %d", wordAt(record, w));
        std::printf("\n");
    }
}

int print(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    datatool::CpuAiTablesView view;
    const std::string error = datatool::readCpuAiTables(bytes, view);
    // readCpuAiTables reports failure through a non-empty string rather than an exception. The
    // view is used only past this check, and throwing here lets main print the message and return
    // 1.
    if (!error.empty()) throw std::runtime_error(path + ": " + error);
    // The first parameter word is a float, so its bytes are copied into one; wordAt would show the
    // bit pattern as an integer. The three words after it are integers and do go through wordAt.
    float distance;
    std::memcpy(&distance, view.parameters, sizeof distance);
    std::printf("parameters: distance %g, reaction delay %d to %d, room reaction %d%%\n", distance,
                wordAt(view.parameters, 1), wordAt(view.parameters, 2), wordAt(view.parameters, 3));
    printWords("commands (id keys skillKind)", view.commands, view.commandCount, datatool::kCpuAiCommandSize);
    printWords("actions (id set category character action guardCancel command frames weight)", view.actions,
               view.actionCount, datatool::kCpuAiActionSize);
    printWords("management (id group hpPercent weights x6 set reserved reactions x10)", view.management,
               view.managementCount, datatool::kCpuAiManagementSize);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    std::string printPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--print" && i + 1 < argc) {
            printPath = argv[++i];
        } else if (!arg.starts_with("-") && source.empty()) {
            source = arg;
        } else {
            return usage();
        }
    }
    try {
        if (!printPath.empty()) {
            // Printing and building exclude each other, so --print together with a source or -o is
            // refused rather than one of them being ignored.
            if (!source.empty() || !output.empty()) return usage();
            return print(printPath);
        }
        if (source.empty() || output.empty()) return usage();
        // Building comes before opening the output, because opening truncates it. A source that
        // throws here leaves an earlier tables file as it was.
        const std::vector<uint8_t> bytes = datatool::buildCpuAiTablesFromSource(source);
        std::ofstream out(output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Catches a failed open as well as a failed write, since writing to a stream that did not
        // open leaves it failed.
        if (!out) throw std::runtime_error("cannot write " + output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cpuaitool: %s\n", error.what());
        return 1;
    }
    return 0;
}
