#pragma once

// One granted item as the server reports it; "Origin" chains to the item it came out of (a container
// it was unpacked from, say). The chain is as deep as the record reader allows.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/item_type.h"
#include "game/data/granted_item_record.h"
#include "platform/backend/record_json.h"

struct RewardRecord {
    RewardRecord() = default;
    RewardRecord(std::string instanceId, std::string itemId, std::string itemClass)
        : ItemInstanceId(std::move(instanceId)), ItemId(std::move(itemId)), ItemClass(std::move(itemClass)) {}
    RewardRecord(const RewardRecord& other) { *this = other; }
    RewardRecord& operator=(const RewardRecord& other) {
        if (this == &other) return *this;
        ItemInstanceId = other.ItemInstanceId;
        ItemId = other.ItemId;
        ItemClass = other.ItemClass;
        Origin = other.Origin ? std::make_unique<RewardRecord>(*other.Origin) : nullptr;
        return *this;
    }
    RewardRecord(RewardRecord&&) = default;
    RewardRecord& operator=(RewardRecord&&) = default;

    const std::string& get_Id() const { return ItemInstanceId; }
    void set_Id(std::string value) { ItemInstanceId = std::move(value); }
    const std::string& get_ItemKey() const { return ItemId; }
    void set_ItemKey(std::string value) { ItemId = std::move(value); }
    const std::string& get_ItemClass() const { return ItemClass; }
    void set_ItemClass(std::string value) { ItemClass = std::move(value); }
    const RewardRecord* get_Origin() const { return Origin.get(); }
    void set_Origin(std::unique_ptr<RewardRecord> value) { Origin = std::move(value); }

    // The item type code the item class names; 0 for a class that names none.
    ItemType get_Kind() const { return ParseItemType(ItemClass); }

    static std::vector<RewardRecord> FromGrantedItems(const std::vector<GrantedItemRecord>& items);

    // JSON form; RecordJsonError for a malformed record or an "Origin" chain deeper than the reader's limit.
    static RewardRecord Read(const platform::backend::RecordJson::Json& json, const std::string& place = "",
                             int depth = 0);
    platform::backend::RecordJson::Json Write() const;

    std::string ItemInstanceId;
    std::string ItemId;
    std::string ItemClass;
    std::unique_ptr<RewardRecord> Origin;
};
