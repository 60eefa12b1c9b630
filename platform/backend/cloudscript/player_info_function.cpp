#include "platform/backend/cloudscript/player_info_function.h"

#include <cstdint>
#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

namespace info = title_contract::player_info;
using Json = nlohmann::ordered_json;

std::string textParameter(const Json& parameter, const char* name) {
    return CloudScriptParameter::Text(parameter, name, info::kFunction, PlayerInfoFunction::kBadParameter);
}

// The same player lands in the same group on every call.
std::size_t groupOf(const std::string& playerId, std::size_t groups) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : playerId) hash = (hash ^ c) * 1099511628211ull;
    return static_cast<std::size_t>(hash % groups);
}

Json entry(const std::string& key, const std::string& value) {
    Json json = Json::object();
    json[info::kEntryKey] = key;
    json[info::kEntryValue] = value;
    return json;
}

}  // namespace

Json PlayerInfoFunction::Run(CloudScriptContext& context, const Json& parameter) {
    CloudScriptParameter::RequireObject(parameter, info::kFunction, kNotAnObject);
    const std::string environment = textParameter(parameter, info::kEnvironmentParameter);
    textParameter(parameter, info::kTitleParameter);
    textParameter(parameter, info::kVersionParameter);

    const PlayerInfoTitle& title = context.Title.PlayerInfo();
    PlayerDatabase& db = context.Database;
    const std::string& player = context.PlayerId;

    Json record = Json::object();
    record[info::kTestName] = title.TestName;
    record[info::kTestGroup] =
        title.TestGroups.empty() ? std::string() : title.TestGroups[groupOf(player, title.TestGroups.size())];
    const auto metadata = title.MetadataByEnvironment.find(environment);
    const bool known = metadata != title.MetadataByEnvironment.end();
    record[info::kMetadataBase] = known ? metadata->second.Base : std::string();
    record[info::kMetadataFile] = known ? metadata->second.File : std::string();
    record[info::kMetadataIndex] = Json::parse(title.MetadataIndex);
    record[info::kServerEnvName] = title.ServerEnvName;

    Json ids = Json::object();
    const auto customId = db.customIdOf(player);
    const auto facebookId = db.facebookIdOf(player);
    ids[info::kCustomId] = customId ? Json(*customId) : Json();
    ids[info::kFacebookId] = facebookId ? Json(*facebookId) : Json();
    record[info::kExternalIds] = ids;

    record[info::kSessionCount] = db.loginCount(player);
    int cards = 0;
    if (!title.CardItemClass.empty()) {
        for (const ItemInstance& item : db.items(player)) cards += item.ItemClass == title.CardItemClass;
    }
    record[info::kTotalCardsUnlocked] = cards;
    record[info::kAssetBaseUrl] = title.AssetBaseUrl;

    Json segments = Json::array();
    for (const PlayerInfoTitle::Segment& segment : title.Segments)
        segments.push_back(entry(segment.Key, segment.Value));
    Json traits = Json::array();
    traits.push_back(entry("facebookLinked", facebookId ? "true" : "false"));
    traits.push_back(entry("sessions", std::to_string(db.loginCount(player))));
    Json segmentInfo = Json::object();
    segmentInfo[info::kSegments] = segments;
    segmentInfo[info::kTraits] = traits;
    segmentInfo[info::kContext] = Json::parse(title.Context);
    record[info::kSegmentInfo] = segmentInfo;

    record[info::kCatalogVersion] =
        title.CatalogVersion.empty() ? context.Title.DefaultCatalogVersion() : title.CatalogVersion;
    record[info::kStoreVersion] = title.StoreVersion;
    return record;
}

void PlayerInfoFunction::Register(CloudScriptFunctions& functions) {
    functions.Add(info::kFunction, &PlayerInfoFunction::Run);
}

}  // namespace platform::backend
