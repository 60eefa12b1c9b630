// datacachetool <table folder> <output folder> <version> [--bundle]: the files a data cache server
// serves: the manifest, the tables and, with --bundle, the version's zip.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/datacache/manifest_builder.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "--bundle")) {
        std::fprintf(stderr, "usage: datacachetool <table folder> <output folder> <version> [--bundle]\n");
        return 2;
    }
    try {
        const DataManifest manifest = datacache::WriteServedFolder(argv[1], argv[2], argv[3], argc == 5);
        std::printf("datacachetool: %zu files, version %s\n", manifest.Files.size(),
                    manifest.Version.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datacachetool: %s\n", e.what());
        return 1;
    }
}
