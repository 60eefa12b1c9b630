#pragma once
// The title's own data, read once from JSON under data/backend/: catalog items per catalog version,
// stores, and what a new account is granted. Bad data names the file and the place and loads nothing.
#include <filesystem>
#include <map>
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

struct NewAccountGrants {
    std::vector<std::string> ItemIds;  // catalog items of the default catalog version
    std::map<std::string, int> Currencies;
};

class TitleData {
public:
    static constexpr const char* kCatalogFile = "catalog.json";
    static constexpr const char* kStoresFile = "stores.json";
    static constexpr const char* kNewAccountFile = "new_account.json";

    // Reads the three files of the directory; a missing file counts as empty. TitleDataError names the
    // file and the JSON place of the first fault.
    static TitleData Load(const std::filesystem::path& directory);
    // The same from texts (file names only label the errors); an empty text counts as empty.
    static TitleData Parse(std::string_view catalog, std::string_view stores, std::string_view newAccount);

    const std::string& DefaultCatalogVersion() const { return defaultVersion_; }
    const std::vector<CatalogItem>* Catalog(const std::string& version) const;
    const CatalogItem* FindItem(const std::string& version, const std::string& itemId) const;
    const StoreDefinition* FindStore(const std::string& storeId) const;
    const NewAccountGrants& Grants() const { return grants_; }

private:
    std::string defaultVersion_;
    std::map<std::string, std::vector<CatalogItem>> catalogs_;
    std::map<std::string, StoreDefinition> stores_;
    NewAccountGrants grants_;
};

}  // namespace platform::backend
