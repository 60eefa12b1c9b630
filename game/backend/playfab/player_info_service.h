#pragma once
// Fetches the player-info record after login through one cloud-script function and answers the rest of
// the client from it. Before a record has arrived the getters warn and answer fixed values; a reply that
// is no player-info record goes to the caller's error callback (code 200) and keeps the stored record.
// Registered under IPlayerInfoService, AnalyticsContextSource (server environment, session count,
// Facebook id) and ISegmentInfoSource.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // The warning a getter logs when it is read before a record has arrived (one text per getter).
    static std::string WarningFor(std::string_view getter);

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
    std::string text(std::string PlayerInfoRecord::*member, std::string_view getter) const;
    bool loaded(std::string_view getter) const;

    std::string metadataEnvironment_;
    std::string infoParameter_;
    ICloudScriptTransport& transport_;
    std::optional<PlayerInfoRecord> record_;
};
