#pragma once
// The member-list service: loads the player's deck records, builds a fighter's card decks from them and
// the player's owned cards, creates new records and saves a fighter's changed decks. Decks of computer
// fighters come from the master data's presets.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/services/deck_record.h"
#include "game/backend/services/member_lists_response.h"
#include "game/data/api_error.h"
#include "game/data/card_deck.h"
#include "game/data/i_member_list_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"
#include "platform/core/object.h"

class ICloudScriptTransport;
class IKeyValueService;

class MemberListService : public Service, public IMemberListStore {
public:
    using DeckList = IMemberListStore::DeckList;
    using CardPool = IMemberListStore::CardPool;
    using Records = std::map<std::string, std::vector<DeckRecord>>;
    using SuccessAction = IMemberListStore::SuccessAction;
    using CreatedAction = std::function<void(std::int32_t deckId)>;
    using ErrorAction = IMemberListStore::ErrorAction;

    static constexpr const char* kLoadFunction = platform::backend::title_contract::load_chain::kMemberLists;
    static constexpr const char* kCreateFunction =
        platform::backend::title_contract::member_lists::kCreateFunction;
    static constexpr const char* kSaveFunction =
        platform::backend::title_contract::member_lists::kSaveFunction;
    static constexpr const char* kRecordMember = platform::backend::title_contract::member_lists::kRecord;
    static constexpr const char* kLoadInFlight = "MemberListService: the member lists are loading already";
    static constexpr const char* kNotLoaded = "MemberListService: the member lists are not loaded";
    static constexpr const char* kNoDecks = "MemberListService: the member-list answer has no decks";
    static constexpr const char* kNoListPrefix = "MemberListService: no member lists for fighter ";
    static constexpr const char* kNoListSuffix = "; it keeps the decks it has";
    static constexpr const char* kNoRecordsFormat =
        "MemberListService: fighter {0} has no member lists to save";

    virtual ~MemberListService() = default;

    // The registered service; throws when none is registered.
    static MemberListService& Instance() { return ServiceLocator::Get<MemberListService>(); }

    // Keeps both (the key-value service is for the deck operations) and clears the load in flight.
    void Init(ICloudScriptTransport& transport, IKeyValueService& keyValues);

    // Every deck record of the player; refused at once while a load is in flight. An answer that is not
    // a member-list record, or has no "decks", reaches onError and keeps the records as they were.
    void LoadMemberLists(SuccessAction onSuccess, ErrorAction onError);
    // Replaces the records by those of the text; std::runtime_error (records kept) when it has no decks.
    void ParseMemberLists(const std::string& text);
    bool HasMemberLists(const std::string& instanceId) const {
        return records_ && records_->count(instanceId) > 0;
    }
    // Null before the first load answer.
    const std::optional<Records>& get_Records() const { return records_; }

    // One deck per record of the fighter, in record order; none (logged) when the fighter has no list.
    std::optional<DeckList> GetMemberLists(const std::string& instanceId, const std::string& fighterKey,
                                           const CardPool& ownedCards) override;
    // The deck of the fighter's record of that id, of the owned cards the record lists; null without it.
    virtual std::shared_ptr<CardDeck> BuildCardDeck(const std::string& instanceId, const std::string& fighterKey,
                                                    std::int32_t deckId, const CardPool& ownedCards) const;
    // Null when the fighter has no list or no record of that id.
    const DeckRecord* FindMemberListRecord(const std::string& instanceId, std::int32_t deckId) const;

    // Stores a new record for the deck; onCreated gets the id the server gave it.
    virtual void CreateMemberList(const std::string& instanceId, const CardDeck& deck, CreatedAction onCreated,
                                  ErrorAction onError);
    // Updates the fighter's records from the decks of the same id, drops the others, and saves the list.
    void UpdateMemberLists(const std::string& instanceId, const DeckList& decks, SuccessAction onSuccess,
                           ErrorAction onError) override;

    // The preset's cards that the card table knows; an empty deck for an unknown preset.
    static std::shared_ptr<CardDeck> BuildDeckFromPreset(std::int32_t presetId);
    static std::shared_ptr<CardDeck> BuildDeckFromCardIds(const std::vector<std::int32_t>* cardIds);

    // The server-error box with retry, one per call.
    static const RetryPolicy& LoadPolicy();
    static const RetryPolicy& CreatePolicy();
    static const RetryPolicy& SavePolicy();

private:
    ICloudScriptTransport* transport_ = nullptr;
    IKeyValueService* keyValues_ = nullptr;
    bool loadInFlight_ = false;
    std::optional<Records> records_;
};
