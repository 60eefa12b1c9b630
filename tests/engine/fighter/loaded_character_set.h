#pragma once
// Character resource sets for the fighter tests: a resource manager whose host answers from a map
// around each case, and a set brought to "loaded" without real packs. Loads of whole packs are
// tested against the data builder in tests/tools; here the set's own lists get hand-made list data
// and the model's pack list, which its host could not answer, is marked loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "combat/hit/human_hit_data_handler.h"
#include "fake_loader.h"
#include "fighter/character_id_text.h"
#include "fighter/character_resource_set.h"
#include "presentation/chara_model_controller.h"
#include "presentation/voice_controller.h"

namespace fighter_test {

using resource_test::assetIdBytes;
using resource_test::FakeLoader;
using resource_test::waitUntil;

inline std::shared_ptr<vesk::ResourceData> loadedResource(uint32_t type, const std::string& name,
                                                          std::vector<uint8_t> bytes = {0, 0, 0, 0}) {
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->typeCode = type;
    resource->name = name;
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    resource->attach(copy, bytes.size());
    resource->setState(vesk::ResourceData::kLoaded);
    return resource;
}

inline std::shared_ptr<vesk::ResourceList> loadedList(
    std::vector<std::shared_ptr<vesk::ResourceData>> resources) {
    auto data = std::make_shared<vesk::ResourceListData>();
    data->resources = std::move(resources);
    data->setState(vesk::ResourceListData::kLoaded);
    return std::make_shared<vesk::ResourceList>(std::move(data));
}

// A resource manager around each case; its host answers the model assets with asset ids and
// nothing else (so voice banks and packs fail).
class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
        manager_ = vesk::ResourceManager::createInstance();
        loader_.install(*manager_);
    }
    void TearDown() override {
        loader_.hold(false);
        vesk::ResourceManager::destroyInstance();
    }

    // The asset id the host gives the model of the character.
    static int modelAssetId(int32_t characterId) { return 1000 + characterId; }

    void answerModel(int32_t characterId) {
        loader_.answer(vesk::kTypeCharacterModel, std::string("Char/Char_") + characterIdString(characterId),
                       assetIdBytes(modelAssetId(characterId)));
    }

    // Loads the set for the character (base costume, no items) and waits for the host's answers;
    // the set's lists are then replaced by loaded ones (the common list with the "HHD" data when
    // withHitData) and the model's pack list is marked loaded.
    void makeLoaded(CharacterResourceSet& set, int32_t characterId, bool withHitData = true) {
        answerModel(characterId);
        ASSERT_TRUE(set.load(characterId, 0, {}));
        ASSERT_TRUE(waitUntil([&] {
            return set.voice->isReady() &&
                   set.model->resourceList().GetState() == vesk::ResourceList::kFailed;
        }));
        set.model->resourceList().data()->setState(vesk::ResourceList::kLoaded);
        std::vector<std::shared_ptr<vesk::ResourceData>> common;
        if (withHitData)
            common.push_back(loadedResource(vesk::kTypeHumanHit, characterIdString(characterId)));
        set.commonList = loadedList(std::move(common));
        set.motionList = loadedList({});
        set.cameraList = loadedList({});
        ASSERT_TRUE(set.model->isReady());
    }

    vesk::ResourceManager* manager_ = nullptr;
    FakeLoader loader_;
};

}  // namespace fighter_test
