#pragma once
// The title's own data, read once from JSON under data/backend/: catalog items per catalog version,
// stores, and what a new account is granted. Bad data names the file and the place and loads nothing.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend_records.h"

namespace platform::backend {

class TitleDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StoreDefinition {
    std::string StoreId;
    std::string CatalogVersion;
    std::vector<StoreItem> Items;
};

// What the player-info function builds its record from (absent parts answer empty texts).
struct PlayerInfoTitle {
    struct Metadata {
        std::string Base;
        std::string File;
    };
    struct Segment {
        std::string Key;
        std::string Value;
    };
    std::string TestName;
    std::vector<std::string> TestGroups;  // a player's group is fixed by its id
    std::map<std::string, Metadata> MetadataByEnvironment;
    std::string MetadataIndex = "null";  // JSON text, handed out as it stands
    std::string ServerEnvName;
    std::string AssetBaseUrl;
    std::string CatalogVersion;  // empty: the default catalog version
    std::string StoreVersion;
    std::string CardItemClass;  // items of this class count as unlocked cards
    std::vector<Segment> Segments;
    std::string Context = "{}";  // JSON object text
};

struct NewAccountGrants {
    std::vector<std::string> ItemIds;  // catalog items of the default catalog version
    std::map<std::string, int> Currencies;
};

class TitleData {
public:
    static constexpr const char* kCatalogFile = "catalog.json";
    static constexpr const char* kStoresFile = "stores.json";
    static constexpr const char* kNewAccountFile = "new_account.json";
    static constexpr const char* kPlayerInfoFile = "player_info.json";
    // The player records the title's functions answer (fighter states, dojo, story, lists ...), by
    // function; optional.
    static constexpr const char* kWorldFile = "world.json";

    // Reads the five files of the directory; a missing file counts as empty. TitleDataError names the
    // file and the JSON place of the first fault.
    static TitleData Load(const std::filesystem::path& directory);
    // The same from texts (file names only label the errors); an empty text counts as empty.
    static TitleData Parse(std::string_view catalog, std::string_view stores, std::string_view newAccount,
                           std::string_view playerInfo = {}, std::string_view world = {});

    const std::string& DefaultCatalogVersion() const { return defaultVersion_; }
    const std::vector<CatalogItem>* Catalog(const std::string& version) const;
    const CatalogItem* FindItem(const std::string& version, const std::string& itemId) const;
    const StoreDefinition* FindStore(const std::string& storeId) const;
    // Every store by id.
    const std::map<std::string, StoreDefinition>& Stores() const { return stores_; }
    const NewAccountGrants& Grants() const { return grants_; }
    const PlayerInfoTitle& PlayerInfo() const { return playerInfo_; }
    // An object; empty without a world file.
    const nlohmann::ordered_json& World() const { return world_; }

private:
    std::string defaultVersion_;
    std::map<std::string, std::vector<CatalogItem>> catalogs_;
    std::map<std::string, StoreDefinition> stores_;
    NewAccountGrants grants_;
    PlayerInfoTitle playerInfo_;
    nlohmann::ordered_json world_ = nlohmann::ordered_json::object();
};

}  // namespace platform::backend
