/*
 * Turns a JSON description of a pack into a PackWriter that holds its options and records.
 * packFromManifestFile parses the file and passes the value on with the file's folder;
 * packFromManifest checks the top-level keys, reads the options, then parses and adds the records
 * in array order. Relative record paths resolve against that folder. JSON library errors are
 * turned into std::invalid_argument, so callers need not know that library's exceptions, while a
 * file that cannot be opened gives std::runtime_error.
 */
#include "tools/datatool/pack_manifest.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/datatool/record_source.h"

namespace datatool {
namespace {

using nlohmann::json;

// Unknown keys are refused: a misspelt option would otherwise be dropped without a word.
void requireKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    // Comes first so that the contains(), at() and value() calls made later on the same value
    // never meet an array or a number.
    if (!object.is_object()) throw std::invalid_argument(where + ": expected an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        if (!known) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Pairs digits high half first: "4D 48" gives the bytes 0x4D and 0x48. Blanks are skipped even
// inside a pair, so "4 D" is one byte as well, and an empty text gives no bytes.
std::vector<uint8_t> parseHex(const std::string& text, const std::string& where) {
    std::vector<uint8_t> bytes;
    // -1 means no digit is waiting for its partner; a digit still waiting after the loop means an
    // odd count.
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') continue;
        const int digit = hexDigit(c);
        if (digit < 0) throw std::invalid_argument(where + ": bad hex digit '" + std::string(1, c) + "'");
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument(where + ": odd number of hex digits");
    return bytes;
}

// A missing key gives an empty optional, which makes the writer put in the true value. A key set
// to null is not missing: get() throws on it.
std::optional<uint32_t> optionalWord(const json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    return object.at(key).get<uint32_t>();
}

std::vector<uint8_t> recordBytes(const json& record, const std::filesystem::path& baseDir,
                                 const std::string& where) {
    int sources = 0;
    // Counting the keys catches both none and several, so the order of the branches below never
    // decides between two sources.
    for (const char* key : {"file", "text", "hex", "json", "source"}) sources += record.contains(key) ? 1 : 0;
    if (sources != 1)
        throw std::invalid_argument(where + ": give exactly one of file, text, hex, json, source");
    // An absolute path replaces baseDir in this join; only a relative one is looked up below it.
    if (record.contains("file")) return readFile(baseDir / record.at("file").get<std::string>());
    if (record.contains("source")) {
        const json& source = record.at("source");
        try {
            if (source.is_string()) return buildRecordFileFromSource(baseDir / source.get<std::string>());
            return buildRecordFile(source);
        } catch (const std::invalid_argument& error) {
            // Adds the record's place, such as "records[2]", which the record builder is not
            // given.
            throw std::invalid_argument(where + ": " + error.what());
        }
    }
    if (record.contains("hex")) return parseHex(record.at("hex").get<std::string>(), where);
    // dump() writes object keys in sorted order, not as they stand in the manifest: {"b":1,"a":2}
    // becomes {"a":2,"b":1}.
    const std::string text =
        record.contains("text") ? record.at("text").get<std::string>() : record.at("json").dump();
    return std::vector<uint8_t>(text.begin(), text.end());
}

PackRecordSource parseRecord(const json& record, const std::filesystem::path& baseDir,
                             const std::string& where) {
    requireKeys(record, {"type", "name", "file", "text", "hex", "json", "source", "store", "tag", "faults"},
                where);
    PackRecordSource source;
    source.typeCode = packTypeCode(record.at("type").get<std::string>());
    source.name = record.at("name").get<std::string>();
    source.data = recordBytes(record, baseDir, where);
    source.storage = record.value("store", false) ? PackStorage::kStored : PackStorage::kCompressed;
    // A tag follows the same rules as a type, text or "0x..."; without one the record keeps
    // kPackRecordTagWord.
    if (record.contains("tag")) source.tag = packTypeCode(record.at("tag").get<std::string>());
    if (record.contains("faults")) {
        const json& faults = record.at("faults");
        requireKeys(faults, {"unitLength", "storedSize", "unpackedSize", "wrongChecksum"}, where + ".faults");
        source.faults.unitLength = optionalWord(faults, "unitLength");
        source.faults.storedSize = optionalWord(faults, "storedSize");
        source.faults.unpackedSize = optionalWord(faults, "unpackedSize");
        source.faults.wrongChecksum = faults.value("wrongChecksum", false);
    }
    return source;
}

PackOptions parseOptions(const json& manifest) {
    PackOptions options;
    // Each default is the field's own initial value, so PackOptions stays the one place where
    // defaults are set.
    options.scrambled = manifest.value("scrambled", options.scrambled);
    options.keySeed = manifest.value("keySeed", options.keySeed);
    options.compressionLevel = manifest.value("compressionLevel", options.compressionLevel);
    if (manifest.contains("faults")) {
        const json& faults = manifest.at("faults");
        requireKeys(faults, {"headerLength", "recordCount", "wrongKeyWord", "truncateTo"}, "faults");
        options.faults.headerLength = optionalWord(faults, "headerLength");
        options.faults.recordCount = optionalWord(faults, "recordCount");
        options.faults.wrongKeyWord = faults.value("wrongKeyWord", false);
        if (faults.contains("truncateTo")) options.faults.truncateTo = faults.at("truncateTo").get<size_t>();
    }
    return options;
}

}  // namespace

PackWriter packFromManifest(const json& manifest, const std::filesystem::path& baseDir) {
    try {
        requireKeys(manifest, {"scrambled", "keySeed", "compressionLevel", "faults", "records"}, "manifest");
        PackWriter writer(parseOptions(manifest));
        const json& records = manifest.at("records");
        if (!records.is_array()) throw std::invalid_argument("records: expected an array");
        for (size_t i = 0; i < records.size(); ++i) {
            // The index counts from 0 and goes into the error texts: a fault in the first record
            // reads "records[0]: ...".
            writer.add(parseRecord(records[i], baseDir, "records[" + std::to_string(i) + "]"));
        }
        return writer;
    } catch (const json::exception& error) {
        // Catches wrong value types and missing required keys from the whole body. The
        // std::invalid_argument errors thrown above are not json exceptions and pass through with
        // their own text.
        throw std::invalid_argument(std::string("manifest: ") + error.what());
    }
}

PackWriter packFromManifestFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    json manifest;
    try {
        manifest = json::parse(in);
    } catch (const json::exception& error) {
        throw std::invalid_argument(path.string() + ": " + error.what());
    }
    // For a bare file name parent_path() is empty, and record files are then looked up in the
    // current directory.
    return packFromManifest(manifest, path.parent_path());
}

}  // namespace datatool
