/*
 * Turns five JSON texts (catalog, stores, new-account grants, player info, world) into one checked
 * TitleData, then answers lookups by catalog version, item id and store id. Load reads the texts
 * from a directory and hands them to Parse; an empty text leaves its part at its defaults. A
 * Reader made for each text carries the file name, and the first bad value ends the whole parse
 * with a TitleDataError naming file and place. The catalog has to be read first, because the
 * checks on stores, grants and player info look up versions and items in it.
 */
#include "platform/backend/title_data.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace platform::backend {

namespace {

using Json = nlohmann::json;

// Walks one document, keeping the place for error texts.
class Reader {
public:
    // Compared with the depth the parser reports, which is 0 for the outermost value: 64 still
    // passes, 65 is refused.
    static constexpr int kMaxDepth = 64;

    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Builds the error as file, place, reason: a store without an id gives the file name, then
    // "/stores/0/storeId", then "missing". An empty place is shown as "/". Since it does not
    // return, callers use the checked value right after the test without an else.
    [[noreturn]] void fail(const std::string& place, const std::string& what) const {
        throw TitleDataError(file_ + ": " + (place.empty() ? "/" : place) + ": " + what);
    }
    // The document type is a parameter because the world needs the ordered variant, while the
    // other texts use plain Json, which sorts object keys.
    template <class Doc = Json>
    Doc parse(std::string_view text) const {
        // Parts of the player-info file are written out again, and writing recurses: nesting is bounded.
        bool tooDeep = false;
        Doc doc;
        try {
            doc = Doc::parse(text, [&](int depth, typename Doc::parse_event_t, Doc&) {
                // Answering false makes the parser discard values but is no error to it, so the
                // flag has to remember the refusal until the parse is over.
                if (depth > kMaxDepth) tooDeep = true;
                return !tooDeep;
            });
        } catch (const typename Doc::exception& e) {  // a syntax error or a number out of range
            fail("", std::string("not JSON (") + e.what() + ")");
        }
        // Has to come before the return: once the limit was passed, parts of the document have
        // been discarded.
        if (tooDeep) fail("", "nested more than " + std::to_string(kMaxDepth) + " deep");
        return doc;
    }
    // Returns its own argument, so a caller can check and bind in one line; the reference lives
    // only as long as the document it came from.
    const Json& object(const Json& parent, const std::string& place) const {
        if (!parent.is_object()) fail(place, "expected an object");
        return parent;
    }
    const Json& array(const Json& value, const std::string& place) const {
        if (!value.is_array()) fail(place, "expected an array");
        return value;
    }
    // A missing key and a null count as the same. An optional text then comes back empty, so the
    // caller cannot tell it from one written as ""; a required one fails, though a written ""
    // satisfies it.
    std::string text(const Json& parent, const std::string& key, const std::string& place,
                     bool required) const {
        const auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) {
            if (required) fail(place + "/" + key, "missing");
            return {};
        }
        if (!it->is_string()) fail(place + "/" + key, "expected a text");
        return it->get<std::string>();
    }
    // No value means the key is missing or null, which stays distinct from a written 0.
    std::optional<int> integer(const Json& parent, const std::string& key, const std::string& place) const {
        const auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) return std::nullopt;
        // The parser reads 5.0 as a floating-point number, so it is refused here even though its
        // value is whole.
        if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
            fail(place + "/" + key, "expected a 32-bit integer");
        }
        return it->get<int>();
    }
    // Reads an object of code to amount. A missing or null key gives an empty map; zero and
    // negative amounts are kept as written.
    std::map<std::string, int> amounts(const Json& parent, const std::string& key,
                                       const std::string& place) const {
        std::map<std::string, int> found;
        const auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) return found;
        const std::string here = place + "/" + key;
        object(*it, here);
        for (const auto& [code, amount] : it->items()) {
            if (!amount.is_number_integer() || amount < INT32_MIN || amount > INT32_MAX) {
                fail(here + "/" + code, "expected a 32-bit integer");
            }
            found[code] = amount.get<int>();
        }
        return found;
    }
    // Keeps the file's order and any repeated text. The index in the error place counts from 0.
    std::vector<std::string> texts(const Json& parent, const std::string& key,
                                   const std::string& place) const {
        std::vector<std::string> found;
        const auto it = parent.find(key);
        if (it == parent.end() || it->is_null()) return found;
        const std::string here = place + "/" + key;
        array(*it, here);
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) fail(here + "/" + std::to_string(i), "expected a text");
            found.push_back((*it)[i].get<std::string>());
        }
        return found;
    }

    // A list of item ids, or an object of item ids, result-table ids and currency amounts.
    CatalogItemContents contents(const Json& parent, const std::string& key, const std::string& place) const {
        CatalogItemContents found;
        // The key must be present: at() would otherwise throw the JSON library's own exception,
        // not a TitleDataError, so callers test with contains() first.
        const Json& value = parent.at(key);
        // The short form: a list ["a", "b"] gives the same result as an object whose "items" is
        // that list.
        if (value.is_array()) {
            found.ItemIds = texts(parent, key, place);
            return found;
        }
        const std::string here = place + "/" + key;
        // A null value ends up here and fails, unlike in the readers above, where null counts as
        // missing.
        object(value, here);
        found.ItemIds = texts(value, "items", here);
        found.ResultTableIds = texts(value, "resultTables", here);
        found.VirtualCurrencyAmounts = amounts(value, "currencies", here);
        return found;
    }

private:
    std::string file_;
};

// The place of a bundle that holds itself, directly or through bundles in it, if any: a grant of it
// would never end. Depth first, each bundle walked once.
std::optional<std::size_t> BundleLoop(const std::vector<CatalogItem>& items) {
    // Bundles name their contents by id, while the marks go by place in the list, so ids are
    // translated through this map.
    std::map<std::string, std::size_t> placeOf;
    for (std::size_t i = 0; i < items.size(); ++i) placeOf.emplace(items[i].ItemId, i);
    // OnPath is a bundle whose contents are still being followed; Done is one followed to its end
    // without meeting a loop. Only meeting an OnPath bundle proves a loop: if A holds B and C and
    // both hold D, D is Done at the second meeting and passes.
    enum class Mark { Unseen, OnPath, Done };
    std::vector<Mark> marks(items.size(), Mark::Unseen);
    struct Step {
        std::size_t place;
        std::size_t next;  // the next of its item ids to follow
    };
    for (std::size_t root = 0; root < items.size(); ++root) {
        if (marks[root] != Mark::Unseen || !items[root].Bundle) continue;
        // An explicit stack instead of recursion, so a long chain of nested bundles does not use
        // up the call stack. Only places with a Bundle are pushed, which is what allows the
        // unchecked access to Bundle below.
        std::vector<Step> path{{root, 0}};
        marks[root] = Mark::OnPath;
        while (!path.empty()) {
            // This reference dangles after the push_back below, so the step must be advanced
            // before the push and not touched after it.
            Step& step = path.back();
            const std::vector<std::string>& ids = items[step.place].Bundle->ItemIds;
            if (step.next == ids.size()) {
                marks[step.place] = Mark::Done;
                path.pop_back();
                continue;
            }
            const auto inner = placeOf.find(ids[step.next++]);
            // Ids that name no item of this version, and items that are not bundles, hold nothing
            // to follow.
            if (inner == placeOf.end() || !items[inner->second].Bundle) continue;
            // The place returned is the bundle that closes the loop, not always the root: with X
            // holding A, A holding B and B holding A, the walk from X returns A.
            if (marks[inner->second] == Mark::OnPath) return inner->second;
            if (marks[inner->second] == Mark::Unseen) {
                marks[inner->second] = Mark::OnPath;
                path.push_back({inner->second, 0});
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Fills a local TitleData and returns it only when every given text has passed, so a failure
// leaves no half-read result behind.
TitleData TitleData::Parse(std::string_view catalogText, std::string_view storesText,
                           std::string_view newAccountText, std::string_view playerInfoText,
                           std::string_view worldText) {
    TitleData data;
    if (!catalogText.empty()) {
        const Reader r(kCatalogFile);
        const Json doc = r.parse(catalogText);
        r.object(doc, "");
        data.defaultVersion_ = r.text(doc, "defaultVersion", "", true);
        const auto versions = doc.find("versions");
        if (versions == doc.end()) r.fail("/versions", "missing");
        r.object(*versions, "/versions");
        for (const auto& [version, items] : versions->items()) {
            const std::string place = "/versions/" + version;
            r.array(items, place);
            // Creates the version's entry even when its list is empty, so a version without items
            // still counts as existing in the checks below.
            auto& list = data.catalogs_[version];
            for (std::size_t i = 0; i < items.size(); ++i) {
                const std::string at = place + "/" + std::to_string(i);
                const Json& entry = r.object(items[i], at);
                CatalogItem item;
                item.CatalogVersion = version;
                item.ItemId = r.text(entry, "itemId", at, true);
                item.ItemClass = r.text(entry, "itemClass", at, false);
                item.DisplayName = r.text(entry, "displayName", at, false);
                item.CustomData = r.text(entry, "customData", at, false);
                item.VirtualCurrencyPrices = r.amounts(entry, "prices", at);
                item.UsageCount = r.integer(entry, "usageCount", at);
                item.Tags = r.texts(entry, "tags", at);
                // Presence alone decides here, so an item with an empty bundle list is still a
                // bundle, while an item without the key has no Bundle at all.
                if (entry.contains("bundle")) item.Bundle = r.contents(entry, "bundle", at);
                if (entry.contains("container")) item.Container = r.contents(entry, "container", at);
                // Only items of the same version are compared; the same id may appear in several
                // versions. FindItem relies on this when it stops at the first match.
                for (const CatalogItem& earlier : list) {
                    if (earlier.ItemId == item.ItemId)
                        r.fail(at + "/itemId", "duplicate item id " + item.ItemId);
                }
                list.push_back(std::move(item));
            }
        }
        if (!data.catalogs_.contains(data.defaultVersion_)) {
            r.fail("/defaultVersion", "names no catalog version");
        }
        // Runs after the lists are complete, because a bundle may name an item that stands later
        // in the file. Every entry was appended in file order, so the place found is also the
        // index for the error text.
        for (const auto& [version, items] : data.catalogs_) {
            const std::optional<std::size_t> looped = BundleLoop(items);
            if (looped)
                r.fail("/versions/" + version + "/" + std::to_string(*looped) + "/bundle",
                       "bundle " + items[*looped].ItemId + " holds itself, through the bundles in it");
        }
    }
    if (!storesText.empty()) {
        const Reader r(kStoresFile);
        const Json doc = r.parse(storesText);
        r.object(doc, "");
        const auto stores = doc.find("stores");
        if (stores == doc.end()) r.fail("/stores", "missing");
        r.array(*stores, "/stores");
        for (std::size_t i = 0; i < stores->size(); ++i) {
            const std::string at = "/stores/" + std::to_string(i);
            const Json& entry = r.object((*stores)[i], at);
            StoreDefinition store;
            store.StoreId = r.text(entry, "storeId", at, true);
            store.CatalogVersion = r.text(entry, "catalogVersion", at, false);
            // The default is written into the store, so later readers find a version name there
            // and need not resolve an empty one.
            if (store.CatalogVersion.empty()) store.CatalogVersion = data.defaultVersion_;
            const auto items = entry.find("items");
            if (items != entry.end()) {
                r.array(*items, at + "/items");
                for (std::size_t j = 0; j < items->size(); ++j) {
                    const std::string itemAt = at + "/items/" + std::to_string(j);
                    const Json& itemEntry = r.object((*items)[j], itemAt);
                    StoreItem item;
                    item.ItemId = r.text(itemEntry, "itemId", itemAt, true);
                    item.VirtualCurrencyPrices = r.amounts(itemEntry, "prices", itemAt);
                    // Looks in the store's own catalog version: an item that exists only in
                    // another version is refused.
                    if (!data.FindItem(store.CatalogVersion, item.ItemId)) {
                        r.fail(itemAt + "/itemId",
                               "no catalog item " + item.ItemId + " in " + store.CatalogVersion);
                    }
                    store.Items.push_back(std::move(item));
                }
            }
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // store id is noticed. The store is copied in, so its id can still be read for the
            // message.
            if (!data.stores_.emplace(store.StoreId, store).second) {
                r.fail(at + "/storeId", "duplicate store id " + store.StoreId);
            }
        }
    }
    if (!newAccountText.empty()) {
        const Reader r(kNewAccountFile);
        const Json doc = r.parse(newAccountText);
        r.object(doc, "");
        data.grants_.ItemIds = r.texts(doc, "items", "");
        data.grants_.Currencies = r.amounts(doc, "currencies", "");
        for (std::size_t i = 0; i < data.grants_.ItemIds.size(); ++i) {
            // New-account items name no version, so each must exist in the default one.
            if (!data.FindItem(data.defaultVersion_, data.grants_.ItemIds[i])) {
                r.fail("/items/" + std::to_string(i), "no catalog item " + data.grants_.ItemIds[i]);
            }
        }
    }
    if (!playerInfoText.empty()) {
        const Reader r(kPlayerInfoFile);
        const Json doc = r.parse(playerInfoText);
        r.object(doc, "");
        PlayerInfoTitle& info = data.playerInfo_;
        // A missing or null test leaves the test fields as they were; once a test is given, its
        // name and at least one group are required.
        if (const auto test = doc.find("test"); test != doc.end() && !test->is_null()) {
            r.object(*test, "/test");
            info.TestName = r.text(*test, "name", "/test", true);
            info.TestGroups = r.texts(*test, "groups", "/test");
            if (info.TestGroups.empty()) r.fail("/test/groups", "a test needs at least one group");
        }
        if (const auto metadata = doc.find("metadata"); metadata != doc.end() && !metadata->is_null()) {
            r.object(*metadata, "/metadata");
            for (const auto& [environment, entry] : metadata->items()) {
                const std::string at = "/metadata/" + environment;
                r.object(entry, at);
                info.MetadataByEnvironment[environment] = {r.text(entry, "base", at, true),
                                                           r.text(entry, "file", at, true)};
            }
        }
        // Kept as compact JSON text, whatever its type. Keys come out sorted: {"b": 1, "a": 2}
        // becomes {"a":2,"b":1}.
        if (const auto index = doc.find("metadataIndex"); index != doc.end())
            info.MetadataIndex = index->dump();
        info.ServerEnvName = r.text(doc, "serverEnvName", "", false);
        info.AssetBaseUrl = r.text(doc, "assetBaseUrl", "", false);
        info.CatalogVersion = r.text(doc, "catalogVersion", "", false);
        // An empty version is accepted and stays empty; a named one must be among the versions
        // read above.
        if (!info.CatalogVersion.empty() && !data.Catalog(info.CatalogVersion)) {
            r.fail("/catalogVersion", "names no catalog version");
        }
        info.StoreVersion = r.text(doc, "storeVersion", "", false);
        info.CardItemClass = r.text(doc, "cardItemClass", "", false);
        if (const auto segments = doc.find("segments"); segments != doc.end() && !segments->is_null()) {
            r.array(*segments, "/segments");
            for (std::size_t i = 0; i < segments->size(); ++i) {
                const std::string at = "/segments/" + std::to_string(i);
                const Json& entry = r.object((*segments)[i], at);
                info.Segments.push_back({r.text(entry, "key", at, true), r.text(entry, "value", at, false)});
            }
        }
        // Also kept as text, but only an object is accepted, and null counts as missing.
        if (const auto context = doc.find("context"); context != doc.end() && !context->is_null()) {
            r.object(*context, "/context");
            info.Context = context->dump();
        }
    }
    if (!worldText.empty()) {
        const Reader r(kWorldFile);
        // Kept in file order, so it is read once as an ordered document.
        data.world_ = r.parse<nlohmann::ordered_json>(worldText);
        // Only the outermost value is checked; the members are stored as they stand, so code that
        // reads them has to check their shapes itself.
        if (!data.world_.is_object()) r.fail("", "expected an object");
    }
    return data;
}

// Reads the five files by their fixed names and parses them together, since the parts are checked
// against each other.
TitleData TitleData::Load(const std::filesystem::path& directory) {
    auto read = [&](const char* name) {
        const auto file = directory / name;
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives an empty text, which Parse treats as a part left out,
        // not as an error.
        if (!in) return std::string();
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    try {
        return Parse(read(kCatalogFile), read(kStoresFile), read(kNewAccountFile), read(kPlayerInfoFile),
                     read(kWorldFile));
    } catch (const TitleDataError& e) {
        // The message starts with the file name, so joining it to the directory gives the full
        // path followed by place and reason. This depends on Reader::fail putting the file first.
        throw TitleDataError((directory / e.what()).string());
    }
}

// An empty version stands for the default one. Null means the version is unknown, which differs
// from a known version with an empty list. The pointer refers into this object and must not
// outlive it.
const std::vector<CatalogItem>* TitleData::Catalog(const std::string& version) const {
    const auto it = catalogs_.find(version.empty() ? defaultVersion_ : version);
    return it == catalogs_.end() ? nullptr : &it->second;
}

// Scans the version's list in order; null covers both an unknown version and an unknown id. The
// version may be empty, as in Catalog.
const CatalogItem* TitleData::FindItem(const std::string& version, const std::string& itemId) const {
    const auto* list = Catalog(version);
    if (!list) return nullptr;
    for (const CatalogItem& item : *list) {
        if (item.ItemId == itemId) return &item;
    }
    return nullptr;
}

// Null for an unknown id; otherwise a pointer into this object, with the same lifetime as those
// from Catalog.
const StoreDefinition* TitleData::FindStore(const std::string& storeId) const {
    const auto it = stores_.find(storeId);
    return it == stores_.end() ? nullptr : &it->second;
}

}  // namespace platform::backend
