#pragma once
// The member-list service: loads the player's deck records, builds a fighter's card decks from them and
// saves them. The service behind it is registered in the service locator.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/services/member_lists_response.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"
#include "platform/core/object.h"

class ICloudScriptTransport;
class IKeyValueService;

class MemberListService : public Service {
public:
    using DeckList = std::vector<std::shared_ptr<CardDeck>>;
    using CardPool = std::vector<platform::Ref<OwnedCardModel>>;
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    static constexpr const char* kLoadFunction = platform::backend::title_contract::load_chain::kMemberLists;
    static constexpr const char* kLoadInFlight = "MemberListService: the member lists are loading already";
    static constexpr const char* kNotLoaded = "MemberListService: the member lists are not loaded";

    // The registered service; throws when none is registered.
    static MemberListService& Instance() { return ServiceLocator::Get<MemberListService>(); }

    // Keeps both (the key-value service is for the deck operations) and clears the load in flight.
    void Init(ICloudScriptTransport& transport, IKeyValueService& keyValues);
    // Every deck record of the player; refused at once while a load is in flight. A reply that is not
    // a member-list record reaches onError and keeps the records as they were.
    void LoadMemberLists(SuccessAction onSuccess, ErrorAction onError);
    const MemberListsResponse& get_Records() const { return records_; }

    // The decks of the fighter of that instance id built from the card pool, or nothing when the server
    // holds none for it (the name is only for the service's log).
    virtual std::optional<DeckList> BuildDecks(const std::string& instanceId, const std::string& fighterName,
                                               const CardPool& cardPool) {
        (void)instanceId;
        (void)fighterName;
        (void)cardPool;
        return std::nullopt;
    }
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
                           ErrorAction onError) {
        (void)instanceId;
        (void)decks;
        (void)onSuccess;
        if (onError) onError(kNotLoaded);
    }

private:
    ICloudScriptTransport* transport_ = nullptr;
    IKeyValueService* keyValues_ = nullptr;
    bool loadInFlight_ = false;
    MemberListsResponse records_;
};
