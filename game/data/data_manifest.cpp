/*
 * Turns manifest JSON into a DataManifest and back, and finds entries by name. Parse runs each
 * entry's name and path, and a version that is not empty, through the two checks before the
 * manifest is handed out, so one bad entry rejects the whole text with a DataManifestError. ToJson
 * writes the fields as they stand, without these checks.
 */
#include "game/data/data_manifest.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "game/framework/zip_utility.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key and a null both read as empty text, and the caller decides whether that is
// allowed: an empty version or MD5 passes Parse, an empty name does not.
std::string ReadText(const Json& object, const char* key, const std::string& place) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw DataManifestError(place + ": \"" + key + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

bool DataManifest::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The unsigned char matters: std::isalnum is undefined for the negative values a plain char
    // can hold.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; });
}

bool DataManifest::IsSafePath(std::string_view path) {
    if (!ZipUtility::IsSafeEntryName(path) || path.back() == '/') return false;
    // In an address, '?' starts a query, '#' a fragment and '%' an escape. Spaces and control
    // characters are refused too, so "a b.bin" fails; bytes from 0x80 up pass this step.
    return path.find_first_of("?#%") == std::string_view::npos &&
           std::none_of(path.begin(), path.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
}

DataManifest DataManifest::Parse(std::string_view text) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // line turns into a DataManifestError.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw DataManifestError("the manifest is not JSON");
    if (!json.is_object()) throw DataManifestError("the manifest is not a JSON object");
    DataManifest manifest;
    manifest.Version = ReadText(json, kVersionKey, "the manifest");
    if (!manifest.Version.empty() && !IsSafeName(manifest.Version))
        throw DataManifestError("the manifest's version \"" + manifest.Version + "\" is not a plain name");
    const auto files = json.find(kFilesKey);
    if (files == json.end() || files->is_null()) return manifest;
    if (!files->is_array()) throw DataManifestError("the manifest's \"files\" is not a list");
    for (std::size_t i = 0; i < files->size(); ++i) {
        const std::string place = "files[" + std::to_string(i) + "]";
        const Json& file = (*files)[i];
        if (!file.is_object()) throw DataManifestError(place + " is not an object");
        // Braces evaluate left to right, so the error names the first bad field in the order name,
        // MD5, path.
        DataManifestEntry entry{ReadText(file, kNameKey, place), ReadText(file, kMd5Key, place),
                                ReadText(file, kPathKey, place)};
        if (!IsSafeName(entry.Name))
            throw DataManifestError(place + ": the name \"" + entry.Name + "\" is refused");
        if (!IsSafePath(entry.Path))
            throw DataManifestError(place + ": the path \"" + entry.Path + "\" is refused");
        manifest.Files.push_back(std::move(entry));
    }
    return manifest;
}

std::string DataManifest::ToJson() const {
    Json json = Json::object();
    json[kVersionKey] = Version;
    Json files = Json::array();
    for (const DataManifestEntry& entry : Files) {
        files.push_back(Json{{kNameKey, entry.Name}, {kMd5Key, entry.Md5}, {kPathKey, entry.Path}});
    }
    json[kFilesKey] = std::move(files);
    return json.dump(2);
}

const DataManifestEntry* DataManifest::Find(std::string_view name) const {
    const auto it =
        std::find_if(Files.begin(), Files.end(), [&](const DataManifestEntry& e) { return e.Name == name; });
    // The pointer leads into Files and dangles once that vector reallocates or is destroyed.
    return it == Files.end() ? nullptr : &*it;
}
