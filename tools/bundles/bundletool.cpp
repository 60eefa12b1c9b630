// Builds a bundle store from a store list: bundletool STORE.json -o FOLDER
//   {"platform": "linux", "bundles": [{"name": "ui", "file": "ui.json", "dependencies": []}, ...]}
// Each file is a bundle file (see platform/core/bundle_store.md), copied as it stands; the manifest
// bundle named after the platform lists each with its SHA-256 digest and dependencies.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/asset_bundle.h"
#include "platform/core/atomic_file.h"
#include "platform/core/bundle_store_writer.h"
#include "platform/render/sprite.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[2]) != "-o") {
        std::fprintf(stderr, "usage: bundletool STORE.json -o FOLDER\n");
        return 2;
    }
    platform::Sprite::RegisterAssetKinds();
    const std::filesystem::path list(argv[1]);
    try {
        std::string error;
        const auto text = platform::ReadWholeFile(list, &error);
        if (!text) throw std::runtime_error(list.string() + ": " + (error.empty() ? "missing" : error));
        const auto json = nlohmann::json::parse(*text);
        std::vector<platform::BundleStoreWriter::Bundle> bundles;
        for (const auto& entry : json.at("bundles")) {
            platform::BundleStoreWriter::Bundle bundle;
            bundle.name = entry.at("name").get<std::string>();
            const auto file = list.parent_path() / entry.at("file").get<std::string>();
            const auto bytes = platform::ReadWholeFile(file, &error);
            if (!bytes) throw std::runtime_error(file.string() + ": " + (error.empty() ? "missing" : error));
            if (!platform::AssetBundle::LoadFromMemory(*bytes, &error))
                throw std::runtime_error(file.string() + ": " + error);
            bundle.bytes = *bytes;
            if (entry.contains("dependencies"))
                bundle.dependencies = entry.at("dependencies").get<std::vector<std::string>>();
            bundles.push_back(std::move(bundle));
        }
        platform::BundleStoreWriter::Write(argv[3], json.at("platform").get<std::string>(), bundles);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundletool: %s\n", e.what());
        return 1;
    }
    return 0;
}
