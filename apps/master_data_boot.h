#pragma once
// The built-in master data, loaded as the start-up loads it: the language file loader and a master data
// loader registered as services, the loader's table steps run one frame at a time until it is done.
#include <memory>

#include "game/data/data_loader.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_loader.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"

// `frame` runs one frame of the player loop; false when the load has not finished after `maxFrames`.
template <class Frame>
bool LoadBuiltInMasterData(const Frame& frame, int maxFrames = 100) {
    ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
    const auto loader = platform::GameObject::Create("MasterData")->AddComponent<MasterDataLoader>();
    ServiceLocator::Register(loader.get());
    loader->Load(DataLoader::kBuiltInMode);
    for (int i = 0; i < maxFrames && !loader->get_IsDone(); ++i) frame();
    return loader->get_IsDone();
}
