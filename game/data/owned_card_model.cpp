/*
 * Builds card models from the card table and derives their power and type sprites. The factories
 * narrow down to New: an inventory item is reduced to a card id, the id to a definition, and a
 * null at any step is passed on to the caller.
 */
#include "game/data/owned_card_model.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "game/data/game_parameters.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/text_format.h"

platform::Ref<OwnedCardModel> OwnedCardModel::New(std::shared_ptr<const CardDefinition> definition) {
    if (!definition) return nullptr;
    platform::Ref<OwnedCardModel> card = platform::ScriptableObject::CreateInstance<OwnedCardModel>();
    card->set_Definition(std::move(definition));
    return card;
}

platform::Ref<OwnedCardModel> OwnedCardModel::Create(int cardId) {
    return New(MasterDataStore::Instance().Cards.TryGet(cardId));
}

platform::Ref<OwnedCardModel> OwnedCardModel::FromInventoryItem(const InventoryItem& item) {
    if (!item.Definition) return nullptr;
    const std::string text = item.Definition->GetMetadataId();
    int id = 0;
    // An empty metadata id skips the parse and looks up card 0.
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The end check refuses trailing text: "12a" parses as 12 but stops before the end, so it
        // gives null.
        if (error != std::errc() || end != text.data() + text.size()) return nullptr;
    }
    platform::Ref<OwnedCardModel> card = Create(id);
    if (card) card->ItemId = item.Definition->ItemId;
    return card;
}

void OwnedCardModel::set_Definition(std::shared_ptr<const CardDefinition> definition) {
    Definition = std::move(definition);
    // A null definition leaves the previous card number in place.
    if (Definition) SetCardNumber(Definition->Id);
}

int OwnedCardModel::GetPower() const {
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(kPowerParameter);
    // A missing parameter gives no power rather than a failed screen.
    const int perGrade = FirstIntValue(parameter);
    const int rarity = Definition ? Definition->Rarity : 0;
    // With a parameter of 10, rarity 2 and level 3 this is 10 * 3 * 3 = 90.
    return perGrade * (rarity + 1) * std::max(Level, 1);
}

platform::Ref<platform::Sprite> OwnedCardModel::TypeAsset(const char* format) const {
    if (!Definition) return nullptr;
    return ResourceCache::GetFolderAsset(
        platform::Format(format, {platform::FormatArg(Definition->GetTypeName())}));
}
