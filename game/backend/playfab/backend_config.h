#pragma once
// The backend's settings, filled from the application settings by the boot sequence before the set-up
// runs. Configured once the title id has a character other than white space.
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/playfab/backend_config_base.h"

class AppSettings;
class IPlayerUpdateHandler;
class InventoryUpdateRelay;

class BackendConfig : public BackendConfigBase {
public:
    bool IsConfigured() const override;

    // The settings' backend values. The player-info parameter is the settings' title id
    // (AppSettings::GetTitleId), the value the player-info function expects.
    void FillFrom(AppSettings& settings);

    const std::optional<std::string>& get_TitleId() const { return titleId_; }
    void set_TitleId(std::optional<std::string> value) { titleId_ = std::move(value); }
    std::int32_t get_CloudScriptRevision() const { return cloudScriptRevision_; }
    void set_CloudScriptRevision(std::int32_t value) { cloudScriptRevision_ = value; }
    const std::string& get_MetadataEnvironment() const { return metadataEnvironment_; }
    void set_MetadataEnvironment(std::string value) { metadataEnvironment_ = std::move(value); }
    const std::string& get_InfoParameter() const { return infoParameter_; }
    void set_InfoParameter(std::string value) { infoParameter_ = std::move(value); }
    const std::string& get_CatalogVersion() const { return catalogVersion_; }
    void set_CatalogVersion(std::string value) { catalogVersion_ = std::move(value); }
    const std::string& get_StoreVersion() const { return storeVersion_; }
    void set_StoreVersion(std::string value) { storeVersion_ = std::move(value); }
    const std::string& get_FeaturedStoreVersion() const { return featuredStoreVersion_; }
    void set_FeaturedStoreVersion(std::string value) { featuredStoreVersion_ = std::move(value); }
    // Not owned: the boot sequence keeps both for the run.
    IPlayerUpdateHandler* get_UpdateHandler() const { return updateHandler_; }
    void set_UpdateHandler(IPlayerUpdateHandler* value) { updateHandler_ = value; }
    InventoryUpdateRelay* get_InventoryUpdateSource() const { return inventoryUpdateSource_; }
    void set_InventoryUpdateSource(InventoryUpdateRelay* value) { inventoryUpdateSource_ = value; }

private:
    std::optional<std::string> titleId_;
    std::int32_t cloudScriptRevision_ = 0;
    std::string metadataEnvironment_;
    std::string infoParameter_;
    std::string catalogVersion_;
    std::string storeVersion_;
    std::string featuredStoreVersion_;
    IPlayerUpdateHandler* updateHandler_ = nullptr;
    InventoryUpdateRelay* inventoryUpdateSource_ = nullptr;
};
