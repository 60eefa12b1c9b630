#pragma once
// Fetches the player-info record after login through one cloud-script function and answers the rest of
// the client from it. Before a record has arrived the getters warn and answer fixed values; a reply that
// is no player-info record goes to the caller's error callback (code 200) and keeps the stored record.
// Registered under IPlayerInfoService, AnalyticsContextSource (server environment, session count,
// Facebook id) and ISegmentInfoSource.
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/playfab/analytics_context_source.h"
#include "game/backend/playfab/i_player_info_service.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/playfab/player_info_record.h"
#include "game/backend/transport/i_cloud_script_transport.h"

class PlayerInfoService : public IPlayerInfoService,
                          public AnalyticsContextSource,
                          public ISegmentInfoSource {
public:
    static constexpr const char* kNotARecord = "PlayerInfoService: the reply is not a player-info record: ";
    static constexpr const char* kDefaultFacebookId = "no-facebook-id";
    static constexpr std::int32_t kNoCount = -1;
    // One warning text per getter, logged when it is read before a record has arrived.
    static constexpr const char* kNoTestName =
        "PlayerInfoService: TestName read before the player info loaded";
    static constexpr const char* kNoTestGroup =
        "PlayerInfoService: TestGroup read before the player info loaded";
    static constexpr const char* kNoMetadataBase =
        "PlayerInfoService: MetadataBase read before the player info loaded";
    static constexpr const char* kNoMetadataFile =
        "PlayerInfoService: MetadataFile read before the player info loaded";
    static constexpr const char* kNoServerEnvName =
        "PlayerInfoService: ServerEnvName read before the player info loaded";
    static constexpr const char* kNoAssetBaseUrl =
        "PlayerInfoService: AssetBaseUrl read before the player info loaded";
    static constexpr const char* kNoCatalogVersion =
        "PlayerInfoService: CatalogVersion read before the player info loaded";
    static constexpr const char* kNoStoreVersion =
        "PlayerInfoService: StoreVersion read before the player info loaded";
    static constexpr const char* kNoSessionCount =
        "PlayerInfoService: SessionCount read before the player info loaded";
    static constexpr const char* kNoTotalCardsUnlocked =
        "PlayerInfoService: TotalCardsUnlocked read before the player info loaded";
    static constexpr const char* kNoSegmentInfo =
        "PlayerInfoService: SegmentInfo read before the player info loaded";

    // The metadata environment and the title id of the settings; the transport must outlive the service.
    PlayerInfoService(std::string metadataEnvironment, std::string infoParameter,
                      ICloudScriptTransport& transport);

    void Load(std::function<void()> onSuccess, ApiErrorCallback onError, RetryPolicy retry) override;

    std::string TestName() const override;
    std::string TestGroup() const override;
    std::string MetadataFile() const override;
    std::string MetadataBase() const override;
    std::string AssetBaseUrl() const override;
    std::string ServerEnvName() const override;
    std::string CatalogVersion() const override;
    std::string StoreVersion() const override;
    std::int32_t SessionCount() const;
    std::int32_t TotalCardsUnlocked() const;
    // Valid until the next successful load.
    const SegmentInfoRecord* SegmentInfo() const override;
    std::string FacebookId() const;

    std::string ContextValue() const override { return ServerEnvName(); }
    std::int32_t ContextCount() const override { return SessionCount(); }
    std::string ContextText() const override { return FacebookId(); }

    const std::optional<PlayerInfoRecord>& Record() const { return record_; }

private:
    std::string text(std::string PlayerInfoRecord::*member, const char* warning) const;

    std::string metadataEnvironment_;
    std::string infoParameter_;
    ICloudScriptTransport& transport_;
    std::optional<PlayerInfoRecord> record_;
};
