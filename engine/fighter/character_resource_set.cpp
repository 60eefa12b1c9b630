/*
 * Requests all of a character's packs and controllers at once, then reports through polling when
 * they are usable. Callers use load first and repeat isLoaded until it is true; that call also
 * builds the body hit data, which depends on the common pack. A characterId of -1 marks a set with
 * nothing requested.
 */
#include "fighter/character_resource_set.h"

#include <cstdio>

#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "combat/hit/human_hit_data_handler.h"
#include "fighter/character_id_text.h"
#include "presentation/chara_model_controller.h"
#include "presentation/voice_controller.h"

namespace {

constexpr size_t kPackNameSize = 64;

// A pack list named by the format with the character's text in both places.
std::shared_ptr<vesk::ResourceList> loadPackList(const char* format, const char* idText) {
    char name[kPackNameSize];
    // For character 7 the common format gives "packfile/007/chrcmn007".
    std::snprintf(name, sizeof name, format, idText, idText);
    auto list = std::make_shared<vesk::ResourceList>();
    list->Load(name, 0, CharacterResourceSet::kPriority);
    return list;
}

bool isListLoaded(const std::shared_ptr<vesk::ResourceList>& list) {
    return list && list->GetState() == vesk::ResourceList::kLoaded;
}

}  // namespace

CharacterResourceSet::~CharacterResourceSet() = default;

bool CharacterResourceSet::load(int32_t id, int32_t costumeNumber, const ItemSelection& selection) {
    if (characterId == id && costume == costumeNumber && itemSelection == selection) return true;
    // Also drops the old body hit data; otherwise isLoaded would accept the previous character's
    // shapes for the new one.
    release();
    const char* idText = characterIdString(id);

    commonList = loadPackList("packfile/%s/chrcmn%s", idText);
    motionList = loadPackList("packfile/%s/chrmot%s", idText);
    cameraList = loadPackList("packfile/%s/chrcam%s", idText);

    // New controllers are made rather than the held ones reloaded, because copies of this set may
    // still share those.
    model = std::make_shared<CharaModelController>();
    model->loadModel(id, costumeNumber);
    voice = std::make_shared<VoiceController>();
    voice->loadVoice(id);
    items = std::make_shared<ItemModelController>();
    items->loadItem(id, costumeNumber, selection);

    characterId = id;
    costume = costumeNumber;
    itemSelection = selection;
    return true;
}

bool CharacterResourceSet::isLoaded() {
    if (characterId == -1) return false;
    if (!isListLoaded(commonList) || !isListLoaded(motionList) || !isListLoaded(cameraList)) return false;
    if (!model || !model->isModelLoaded() || !voice || !voice->isVoiceLoaded() || !items ||
        !items->isItemLoaded()) {
        return false;
    }
    // Once built, the data is reused and the lookup is not repeated.
    return bodyHitData || buildBodyHitData();
}

[[gnu::noinline]] bool CharacterResourceSet::buildBodyHitData() {
    HumanHitDataResourceHandle hitData;
    // Dereferences commonList unchecked, so it relies on isLoaded having confirmed the list first.
    hitData.bind(commonList->GetResource(vesk::kTypeHumanHit, characterIdString(characterId)));
    if (hitData.getStatus() != vesk::ResourceData::kLoaded) return false;
    auto handler = std::make_shared<CHumanHitDataHandler>();
    handler->setResource(hitData);
    handler->createGroups();
    // Stored only after its groups exist. An earlier failure leaves the pointer null, so the next
    // isLoaded tries again.
    bodyHitData = std::move(handler);
    return true;
}

void CharacterResourceSet::release() {
    commonList.reset();
    motionList.reset();
    cameraList.reset();
    model.reset();
    voice.reset();
    bodyHitData.reset();
    // Clearing the ids makes a later load of the same character request everything again instead
    // of returning early.
    characterId = -1;
    costume = -1;
}
