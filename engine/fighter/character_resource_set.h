#pragma once
// Everything a fighter needs of its character, loaded together: the common, motion and camera pack
// lists, the model, the voice bank, the customize items, and the body hit shapes built from the
// character's "HHD" data. Copies share the loaded objects.
#include <array>
#include <cstdint>
#include <memory>

#include "presentation/item_model_controller.h"

class CHumanHitDataHandler;
class CharaModelController;
class VoiceController;

namespace vesk {
class ResourceList;
}

class CharacterResourceSet {
public:
    static constexpr int kPriority = 100;
    static constexpr int kItemCount = ItemModelController::kItemValueCount;
    using ItemSelection = ItemModelController::ItemRecord;

    // An empty set: no character, no costume, no items.
    CharacterResourceSet() = default;
    CharacterResourceSet(const CharacterResourceSet&) = default;
    CharacterResourceSet& operator=(const CharacterResourceSet&) = default;
    ~CharacterResourceSet();

    // Starts every load of the character in the costume with the items; a request equal to the held
    // one asks for nothing again. True once the requests are made.
    bool load(int32_t characterId, int32_t costume, const ItemSelection& items);
    // True once every list and controller has loaded and the body hit data exists; the first call
    // that finds everything else loaded builds the body hit data from the character's "HHD".
    bool isLoaded();
    // Drops the lists, the model, the voice and the body hit data; the items controller stays.
    void release();

    std::shared_ptr<vesk::ResourceList> commonList;
    std::shared_ptr<CharaModelController> model;
    std::shared_ptr<VoiceController> voice;
    std::shared_ptr<vesk::ResourceList> motionList;
    std::shared_ptr<vesk::ResourceList> cameraList;
    std::shared_ptr<CHumanHitDataHandler> bodyHitData;
    std::shared_ptr<ItemModelController> items;
    int32_t characterId = -1;
    int32_t costume = -1;
    ItemSelection itemSelection{};

private:
    // The body hit data from the character's "HHD", once everything else has loaded; kept out of
    // the check that fighters make several times a step.
    bool buildBodyHitData();
};
