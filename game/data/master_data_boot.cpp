/*
 * Finds or adds the master data loader on a host object, makes it the registered service and
 * starts it in built-in or downloaded mode. Start sets the addresses and the timeout before
 * calling Load, while StartBuiltIn loads with the loader's settings as they are.
 */
#include "game/data/master_data_boot.h"

#include "game/data/app_settings.h"
#include "game/data/master_data_loader.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"

namespace {

platform::Ref<MasterDataLoader> RegisteredLoader(platform::GameObject& host) {
    const platform::Ref<MasterDataLoader> loader = GameObjectUtil::GetOrAddComponent<MasterDataLoader>(&host);
    // Registers only when another loader or none is registered, so booting again on the same host
    // does not register the same loader twice.
    if (ServiceLocator::Find<MasterDataLoader>() != loader.get()) ServiceLocator::Register(loader.get());
    return loader;
}

}  // namespace

platform::Ref<MasterDataLoader> MasterDataBoot::Start(platform::GameObject& host, const AppSettings& settings,
                                                      std::string sourceAddress,
                                                      std::string defaultMetadataAddress) {
    const platform::Ref<MasterDataLoader> loader = RegisteredLoader(host);
    // The default metadata address applies only without a version override; with one, the settings
    // build the address.
    loader->Configure(std::move(sourceAddress), settings.metadataVersionOverride.empty()
                                                    ? std::move(defaultMetadataAddress)
                                                    : settings.GetMetadataUrl());
    // The environment setting alone picks the mode; the addresses are configured in either case.
    const bool builtIn = settings.appEnvironment == kBuiltInEnvironment;
    loader->set_Timeout(kLoadTimeoutSeconds);
    loader->Load(builtIn ? DataLoader::kBuiltInMode : DataLoader::kDownloadedMode);
    return loader;
}

platform::Ref<MasterDataLoader> MasterDataBoot::StartBuiltIn(platform::GameObject& host) {
    const platform::Ref<MasterDataLoader> loader = RegisteredLoader(host);
    loader->Load(DataLoader::kBuiltInMode);
    return loader;
}
