/*
 * Converts reward records to and from JSON, following the Origin chain in a loop with a pointer to
 * the current level in both directions. Reading checks shape and depth and throws with the path of
 * the offending place; writing puts all four keys on each level.
 */
#include "game/data/reward_record.h"

namespace {

using platform::backend::RecordJson;
using platform::backend::RecordJsonError;

// A missing key and a null both read as empty text. Anything else that is not text throws: a
// number under ItemId at the root reports "/ItemId: expected a text".
std::string Text(const RecordJson::Json& object, const char* key, const std::string& place) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw RecordJsonError(place + "/" + key + ": expected a text");
    return it->get<std::string>();
}

}  // namespace

std::vector<RewardRecord> RewardRecord::FromGrantedItems(const std::vector<GrantedItemRecord>& items) {
    std::vector<RewardRecord> records;
    records.reserve(items.size());
    for (const auto& item : items) records.emplace_back(item.ItemInstanceId, item.ItemId, item.ItemClass);
    return records;
}

RewardRecord RewardRecord::Read(const RecordJson::Json& json, const std::string& place, int depth) {
    // Walked as a loop, so a long chain costs no stack; its length is bounded all the same.
    RewardRecord head;
    RewardRecord* current = &head;
    const RecordJson::Json* node = &json;
    std::string at = place;
    for (int level = depth;; ++level) {
        // Tested before the level is read, so a start at depth 0 accepts kMaxDepth records and a
        // higher start leaves room for fewer.
        if (level >= RecordJson::kMaxDepth)
            throw RecordJsonError((at.empty() ? "/" : at) + ": nested too deeply");
        if (!node->is_object()) throw RecordJsonError((at.empty() ? "/" : at) + ": expected an object");
        current->ItemInstanceId = Text(*node, "ItemInstanceId", at);
        current->ItemId = Text(*node, "ItemId", at);
        current->ItemClass = Text(*node, "ItemClass", at);
        const auto origin = node->find("Origin");
        if (origin == node->end() || origin->is_null()) return head;
        current->Origin = std::make_unique<RewardRecord>();
        // Each record has its own heap allocation, so the pointer stays valid as the chain grows.
        current = current->Origin.get();
        node = &*origin;
        // Errors two levels down thus name the path "/Origin/Origin" after the starting place.
        at += "/Origin";
    }
}

RecordJson::Json RewardRecord::Write() const {
    RecordJson::Json head = RecordJson::Json::object();
    RecordJson::Json* json = &head;
    for (const RewardRecord* record = this; record; record = record->Origin.get()) {
        (*json)["ItemInstanceId"] = record->ItemInstanceId;
        (*json)["ItemId"] = record->ItemId;
        (*json)["ItemClass"] = record->ItemClass;
        // The innermost record gets an explicit null, which Read takes as the end of the chain.
        if (!record->Origin) {
            (*json)["Origin"] = nullptr;
            break;
        }
        (*json)["Origin"] = RecordJson::Json::object();
        // From here on only the child object is written to, so its parent does not change and the
        // pointer stays valid.
        json = &(*json)["Origin"];
    }
    return head;
}
