// Replays fuzz inputs (files, or every file in given folders) through LLVMFuzzerTestOneInput.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// C linkage gives the symbol the name a libFuzzer target defines, so the target links with this
// main instead of libFuzzer's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields no bytes, and the target then runs with size 0.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p)) {
                if (e.is_regular_file()) {
                    replay(e.path());
                    ++count;
                }
            }
        } else {
            replay(p);
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // Replaying nothing, as with no arguments or an empty folder, exits with 1 so it cannot pass
    // for success.
    return count > 0 ? 0 : 1;
}
