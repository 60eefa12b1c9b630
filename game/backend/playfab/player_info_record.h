/*
 * Holds one decoded reply and the table that ties each JSON key to the member it fills.
 * PlayerInfoService reads a whole record through RecordJson::Read and then answers its getters
 * from it.
 */
#pragma once
// What the player-info function answers after login: the test assignment, where metadata and assets
// live, the server environment, the player's external ids, two counters, the segment information and
// the catalog and store versions to use.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>

#include "game/backend/playfab/external_ids.h"
#include "game/backend/playfab/segment_info_record.h"

struct PlayerInfoRecord {
    std::string testName;
    std::string testGroup;
    std::string metadataBase;
    std::string metadataFile;
    nlohmann::ordered_json metadataIndex;  // kept, not read
    std::string serverEnvName;
    // Absent is a valid state: PlayerInfoService::FacebookId then answers its fixed default id.
    std::optional<ExternalIds> externalIds;
    // A loaded count of 0 stays distinct from "not loaded", for which the service answers -1.
    std::int32_t sessionCount = 0;
    std::int32_t totalCardsUnlocked = 0;
    std::string assetBaseUrl;
    // When absent, PlayerInfoService::SegmentInfo answers null even though the record has loaded.
    std::optional<SegmentInfoRecord> segmentInfo;
    std::string catalogVersion;
    std::string storeVersion;

    // The lambda is called on the spot, so the table is a compile-time constant and the short
    // aliases stay local to it. A member named here has to be declared above this point, because
    // the class is still incomplete while the initializer is read.
    static constexpr auto kJsonFields = [] {
        namespace info = platform::backend::title_contract::player_info;
        using platform::backend::JsonField;
        return std::make_tuple(JsonField(info::kTestName, &PlayerInfoRecord::testName),
                               JsonField(info::kTestGroup, &PlayerInfoRecord::testGroup),
                               JsonField(info::kMetadataBase, &PlayerInfoRecord::metadataBase),
                               JsonField(info::kMetadataFile, &PlayerInfoRecord::metadataFile),
                               JsonField(info::kMetadataIndex, &PlayerInfoRecord::metadataIndex),
                               JsonField(info::kServerEnvName, &PlayerInfoRecord::serverEnvName),
                               JsonField(info::kExternalIds, &PlayerInfoRecord::externalIds),
                               JsonField(info::kSessionCount, &PlayerInfoRecord::sessionCount),
                               JsonField(info::kTotalCardsUnlocked, &PlayerInfoRecord::totalCardsUnlocked),
                               JsonField(info::kAssetBaseUrl, &PlayerInfoRecord::assetBaseUrl),
                               JsonField(info::kSegmentInfo, &PlayerInfoRecord::segmentInfo),
                               JsonField(info::kCatalogVersion, &PlayerInfoRecord::catalogVersion),
                               JsonField(info::kStoreVersion, &PlayerInfoRecord::storeVersion));
    }();
};
