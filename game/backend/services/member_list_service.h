#pragma once
// The member-list service: builds a fighter's card decks from the server's deck records and saves them.
// Only the calls the fighter model makes; the service behind it is registered in the service locator.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "platform/core/object.h"

class MemberListService : public Service {
public:
    using DeckList = std::vector<std::shared_ptr<CardDeck>>;
    using CardPool = std::vector<platform::Ref<OwnedCardModel>>;
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    // The registered service; throws when none is registered.
    static MemberListService& Instance() { return ServiceLocator::Get<MemberListService>(); }

    // The decks of the fighter of that instance id built from the card pool, or nothing when the server
    // holds none for it (the name is only for the service's log).
    virtual std::optional<DeckList> BuildDecks(const std::string& instanceId, const std::string& fighterName,
                                               const CardPool& cardPool) = 0;
    // One card per card id of the deck preset that the card table holds; an empty deck when the preset
    // is missing.
    static std::shared_ptr<CardDeck> CreateDeckFromPreset(int presetId) {
        auto deck = std::make_shared<CardDeck>();
        const auto preset = MasterDataStore::Instance().DeckPresets.TryGet(presetId);
        if (!preset) return deck;
        for (const std::int32_t id : preset->CardIds) {
            if (platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id))
                deck->get_Cards().push_back(card);
        }
        return deck;
    }

    // Sends the fighter's decks; exactly one of the two actions runs once the server has answered.
    virtual void SaveDecks(const std::string& instanceId, const DeckList& decks, SuccessAction onSuccess,
                           ErrorAction onError) = 0;
};
