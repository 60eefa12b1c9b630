// packtool: builds a pack file from a JSON manifest (see tools/datatool/pack_manifest.h).
//   packtool MANIFEST.json -o OUT.pack [--plain | --scrambled] [--key-seed N]
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "tools/datatool/pack_manifest.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: packtool MANIFEST.json -o OUT.pack [--plain | --scrambled] [--key-seed N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifest;
    std::string output;
    // Both options stay empty unless given on the command line, which keeps "not given" apart from
    // false or 0. An empty one leaves the setting that packFromManifestFile returned.
    std::optional<bool> scrambled;
    std::optional<uint32_t> keySeed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--plain" || arg == "--scrambled") {
            // When both switches are given, the later one wins.
            scrambled = arg == "--scrambled";
        } else if (arg == "--key-seed" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            uint32_t value = 0;
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be one decimal number that fits 32 bits. "12x" stops at the x
            // and fails the pointer test, while "4294967296", "-1" and an empty text fail through
            // the error code.
            if (ec != std::errc() || ptr != text.data() + text.size()) return usage();
            keySeed = value;
        } else if (!arg.starts_with("-") && manifest.empty()) {
            manifest = arg;
        } else {
            return usage();
        }
    }
    if (manifest.empty() || output.empty()) return usage();

    try {
        datatool::PackWriter writer = datatool::packFromManifestFile(manifest);
        // The condition asks whether a switch was given, not its value, so --plain passes it and
        // stores false. These overrides have to come before writeFile to affect the pack.
        if (scrambled) writer.options().scrambled = *scrambled;
        if (keySeed) writer.options().keySeed = *keySeed;
        writer.writeFile(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "packtool: %s\n", error.what());
        return 1;
    }
    return 0;
}
