/*
 * Turns CPU AI tables from JSON text into fixed-size records, checking each member, and passes
 * them with the parameter block to the battle core. Both routes, the caller's texts and the text
 * resources, parse their three tables in full before calling Send, so a bad table throws with
 * nothing handed over. Send fetches the parameter asset itself, through the same reader as the
 * table resources. The flag, the root and the reader below are shared by all callers without
 * locking.
 */
#include "game/battle/cpu_ai_data_loader.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/battle/bridge/battle_core_native.h"

namespace {

using nlohmann::json;

bool resourcesLoaded = false;
std::string resourceRoot = "data/resources";
CpuAiDataLoader::TextResourceReader customReader;

std::optional<std::string> readResource(std::string_view path) {
    // An installed reader replaces the file lookup entirely: when it returns none, the root is not
    // tried.
    if (customReader) return customReader(path);
    std::ifstream in(resourceRoot + "/" + std::string(path) + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void fail(const std::string& what) {
    throw CpuAiDataError(what);
}

// Absent and invalid differ: a missing member takes the fallback, while one that is present but
// null, a string or a number written as 3.0 throws.
int32_t int32Member(const json& object, const char* key, int32_t fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) fail(where + ": \"" + key + "\" must be an integer");
    // The JSON library holds parsed non-negative integers as unsigned, so these are compared as
    // uint64_t. Read as int64_t, 18446744073709551615 would become -1 and pass the range test
    // below. Here 2147483647 is accepted and 2147483648 refused.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            fail(where + ": \"" + key + "\" is out of range");
        return static_cast<int32_t>(value);
    }
    const int64_t value = it->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        fail(where + ": \"" + key + "\" is out of range");
    return static_cast<int32_t>(value);
}

uint32_t uint32Member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    // A non-negative value held as signed is accepted as well. -1 fails here, while 4294967296
    // passes and is refused by the range test below.
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<int64_t>() >= 0))
        fail(where + ": \"" + key + "\" must be a non-negative integer");
    const uint64_t value = it->get<uint64_t>();
    if (value > std::numeric_limits<uint32_t>::max()) fail(where + ": \"" + key + "\" is out of range");
    return static_cast<uint32_t>(value);
}

template <size_t N>
std::array<int32_t, N> int32ArrayMember(const json& object, const char* key, const std::string& where) {
    // Value-initialised, so an absent array means all zeros.
    std::array<int32_t, N> values{};
    const auto it = object.find(key);
    if (it == object.end()) return values;
    if (!it->is_array() || it->size() != N)
        fail(where + ": \"" + key + "\" must be " + std::to_string(N) + " integers");
    for (size_t i = 0; i < N; ++i) {
        // Wrapping the element in a one-member object lets int32Member do the type and range
        // checks; a bad fourth weight is reported under "categoryWeight"[3]. The fallback 0 is
        // never used, since "v" is always present.
        const json holder = {{"v", (*it)[i]}};
        values[i] = int32Member(holder, "v", 0, where + ": \"" + key + "\"[" + std::to_string(i) + "]");
    }
    return values;
}

CpuAiRecord aiRecord(const json& o, const std::string& where) {
    // The struct's own defaults serve as fallbacks for the signed fields, so an entry without
    // skillKind keeps -1.
    CpuAiRecord r;
    r.id = int32Member(o, "id", r.id, where);
    r.keys = uint32Member(o, "keys", where);
    r.skillKind = int32Member(o, "skillKind", r.skillKind, where);
    return r;
}

CpuAiActionRecord actionRecord(const json& o, const std::string& where) {
    CpuAiActionRecord r;
    r.id = int32Member(o, "id", r.id, where);
    r.actionSetId = int32Member(o, "actionSetId", r.actionSetId, where);
    r.category = int32Member(o, "category", r.category, where);
    r.characterId = int32Member(o, "characterId", r.characterId, where);
    r.actionId = int32Member(o, "actionId", r.actionId, where);
    r.guardCancel = int32Member(o, "guardCancel", r.guardCancel, where);
    r.commandId = int32Member(o, "commandId", r.commandId, where);
    r.frames = int32Member(o, "frames", r.frames, where);
    r.weight = int32Member(o, "weight", r.weight, where);
    return r;
}

CpuAiManagementRecord managementRecord(const json& o, const std::string& where) {
    CpuAiManagementRecord r;
    r.id = int32Member(o, "id", r.id, where);
    r.managementGroupId = int32Member(o, "managementGroupId", r.managementGroupId, where);
    r.hpPercent = int32Member(o, "hpPercent", r.hpPercent, where);
    // The length must match exactly: 5 or 7 weights throw, while leaving the member out gives six
    // zeros.
    r.categoryWeight = int32ArrayMember<6>(o, "categoryWeight", where);
    r.actionSetId = int32Member(o, "actionSetId", r.actionSetId, where);
    r.reserved = int32Member(o, "reserved", r.reserved, where);
    r.reactionPercent = int32ArrayMember<10>(o, "reactionPercent", where);
    return r;
}

template <class Record, class Read>
std::vector<Record> recordsOf(const json& array, const std::string& table, Read read) {
    if (!array.is_array()) fail(table + " must be a JSON array of records");
    // Checked before the reserve, so an oversized array costs no record storage. 4096 records pass
    // and 4097 throw; an empty array is a valid table with no records.
    if (array.size() > CpuAiDataLoader::kMaxRecords)
        fail(table + " has " + std::to_string(array.size()) + " records, more than " +
             std::to_string(CpuAiDataLoader::kMaxRecords));
    std::vector<Record> records;
    records.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string where = table + " record " + std::to_string(i);
        if (!array[i].is_object()) fail(where + " must be an object");
        records.push_back(read(array[i], where));
    }
    return records;
}

json parse(std::string_view text, const std::string& what) {
    // With exceptions switched off the library returns a discarded value for bad text, which is
    // turned into the loader's own error type, naming the input.
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) fail(what + " is not JSON");
    return parsed;
}

// Least form of parsing a text resource into its container when it holds the container's marker.
template <class Record, class Read>
std::optional<std::vector<Record>> parseIfContains(const std::optional<std::string>& text,
                                                   std::string_view marker, const std::string& table,
                                                   Read read) {
    // The text search comes first, so a resource without the marker yields none without being
    // parsed; broken JSON throws only when the marker is in it.
    if (!text || text->find(marker) == std::string::npos) return std::nullopt;
    const json container = parse(*text, table);
    // Drops the marker's quotes to get the member name: the 12 characters of "CpuAiTable" with its
    // quotes become 10.
    const std::string key(marker.substr(1, marker.size() - 2));
    // The marker may also have matched in a nested object or a string value, so the top-level
    // member is checked. The const lookup below needs the key to exist.
    if (!container.is_object() || !container.contains(key)) return std::nullopt;
    return recordsOf<Record>(container[key], table, read);
}

}  // namespace

void CpuAiDataLoader::LoadFromJson(std::string_view managementJson, std::string_view aiJson,
                                   std::string_view actionJson) {
    // The texts are parsed even while the resource tables are in force, so a bad one still throws
    // although Send would ignore good ones.
    const std::vector<CpuAiManagementRecord> management = recordsOf<CpuAiManagementRecord>(
        parse(managementJson, "the management table"), "the management table", managementRecord);
    const std::vector<CpuAiRecord> ai =
        recordsOf<CpuAiRecord>(parse(aiJson, "the AI table"), "the AI table", aiRecord);
    const std::vector<CpuAiActionRecord> actions =
        recordsOf<CpuAiActionRecord>(parse(actionJson, "the action table"), "the action table", actionRecord);
    Send(actions, management, ai);
}

CpuAiParameterBlock CpuAiDataLoader::LoadParameters() {
    // Read afresh on each call; the block is not cached.
    const std::optional<std::string> text = readResource(kParameterPath);
    if (!text) fail("the CPU AI parameter asset \"" + std::string(kParameterPath) + "\" is missing");
    const json o = parse(*text, "the CPU AI parameter asset");
    const std::string where = "the CPU AI parameter asset";
    if (!o.is_object()) fail(where + " must be an object");
    CpuAiParameterBlock block;
    if (const auto it = o.find("distance"); it != o.end()) {
        if (!it->is_number()) fail(where + ": \"distance\" must be a number");
        const double distance = it->get<double>();
        // Both ends are allowed, so 0 and 1000000 pass. The negated form also refuses NaN, which
        // fails the comparison.
        if (!(distance >= 0.0 && distance <= 1.0e6)) fail(where + ": \"distance\" is out of range");
        block.distance = static_cast<float>(distance);
    }
    block.minReactionDelay = int32Member(o, "minReactionDelay", 0, where);
    block.maxReactionDelay = int32Member(o, "maxReactionDelay", 0, where);
    block.roomReactionPercent = int32Member(o, "roomReactionPercent", 0, where);
    return block;
}

void CpuAiDataLoader::Send(std::span<const CpuAiActionRecord> actions,
                           std::span<const CpuAiManagementRecord> management,
                           std::span<const CpuAiRecord> ai) {
    if (resourcesLoaded) return;
    // Done before the first table is set because it can throw; a failure here leaves the engine's
    // tables as they were.
    const CpuAiParameterBlock parameters = LoadParameters();
    // The engine's entry names do not follow its record kinds: its "management" entry fills the
    // action table (36-byte records) and its "action" entry the management table (84-byte records).
    BattleCoreNative::SetCpuAiManagementTable(actions.data(), static_cast<int32_t>(actions.size()));
    BattleCoreNative::SetCpuAiActionTable(management.data(), static_cast<int32_t>(management.size()));
    BattleCoreNative::SetCpuAiTable(ai.data(), static_cast<int32_t>(ai.size()));
    // The block is a local, so its address is valid only until this method returns.
    BattleCoreNative::SetCpuAiParameters(&parameters);
}

void CpuAiDataLoader::LoadFromResources() {
    // The three resources are read and parsed before the checks for none below, so broken JSON in
    // one of them is reported ahead of a missing table.
    const auto ai = parseIfContains<CpuAiRecord>(readResource(kAiTablePath), kAiTableMarker,
                                                 "the AI table resource", aiRecord);
    const auto management =
        parseIfContains<CpuAiManagementRecord>(readResource(kManagementTablePath), kManagementTableMarker,
                                               "the management table resource", managementRecord);
    const auto actions = parseIfContains<CpuAiActionRecord>(
        readResource(kActionTablePath), kActionTableMarker, "the action table resource", actionRecord);
    if (!ai) fail("the AI table resource \"" + std::string(kAiTablePath) + "\" has no table");
    if (!management)
        fail("the management table resource \"" + std::string(kManagementTablePath) + "\" has no table");
    if (!actions) fail("the action table resource \"" + std::string(kActionTablePath) + "\" has no table");
    Send(*actions, *management, *ai);
    // Must follow Send, which would otherwise return without handing anything over. If Send
    // throws, the flag keeps its value and JSON texts can still be sent. Once it is true, calling
    // this method again reads and checks the resources but sends nothing.
    resourcesLoaded = true;
}

bool CpuAiDataLoader::ResourcesLoaded() {
    return resourcesLoaded;
}

void CpuAiDataLoader::SetResourceRoot(std::string root) {
    // Has no effect on reads while a custom reader is installed.
    resourceRoot = std::move(root);
}

void CpuAiDataLoader::SetTextResourceReader(TextResourceReader reader) {
    // An empty function brings back reading from files.
    customReader = std::move(reader);
}

void CpuAiDataLoader::Reset() {
    resourcesLoaded = false;
    // The resource root keeps its value, and tables already handed to the engine are not cleared.
    customReader = nullptr;
}
