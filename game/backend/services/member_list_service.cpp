/*
 * Keeps the player's deck records in memory, grouped by fighter instance id, and joins them with
 * the owned cards when a deck is asked for. A load replaces the whole map at once; until one has
 * succeeded, lookups find nothing and creating or saving is refused. Creating sends first and adds
 * the record from the reply, while saving changes the records first and then sends them. Init has
 * to supply the transport before any call that goes to the server.
 */
#include "game/backend/services/member_list_service.h"

#include <stdexcept>

#include "game/backend/api_service.h"
#include "game/data/card_deck_presets.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/core/text_format.h"

namespace {

using Json = nlohmann::ordered_json;

std::string NoListText(const std::string& fighterKey) {
    return MemberListService::kNoListPrefix + fighterKey + MemberListService::kNoListSuffix;
}

// The record goes out as JSON text inside a one-member object, not as a nested object, so the
// create and save calls both wrap their payload here.
Json Parameter(const Json& record) {
    Json parameter = Json::object();
    parameter[MemberListService::kRecordMember] = record.dump();
    return parameter;
}

}  // namespace

// Leaves records_ alone, so records from an earlier load survive a second Init.
void MemberListService::Init(ICloudScriptTransport& transport, IKeyValueService& keyValues) {
    transport_ = &transport;
    keyValues_ = &keyValues;
    loadInFlight_ = false;
}

void MemberListService::LoadMemberLists(SuccessAction onSuccess, ErrorAction onError) {
    // The same guard serves two refusals, and the message is chosen by whether a transport is
    // present. A refused call leaves the mark as it is, so the load already running still ends
    // normally.
    if (loadInFlight_ || !transport_) {
        if (onError) onError(transport_ ? kLoadInFlight : kNotLoaded);
        return;
    }
    loadInFlight_ = true;
    // The mark is cleared on every outcome, a reply that does not read included, so later loads go out.
    ApiService::Send(*transport_, kLoadFunction, nullptr,
                     WhileAlive(*this,
                                [this, onSuccess](const Json& result) {
                                    // Cleared before the parse because ParseMemberLists can throw;
                                    // the other way round, a bad reply would leave the mark set
                                    // and block later loads.
                                    loadInFlight_ = false;
                                    ParseMemberLists(result.dump());
                                    if (onSuccess) onSuccess();
                                }),
                     WhileAlive(*this,
                                [this, onError](const std::string& error) {
                                    loadInFlight_ = false;
                                    if (onError) onError(error);
                                }),
                     LoadPolicy());
}

// Everything that can throw runs before records_ is touched: the text parse, the check for the
// array and the typed read. The new map is built aside and moved in at the end.
void MemberListService::ParseMemberLists(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains("decks") || !json["decks"].is_array())
        throw std::runtime_error(kNoDecks);
    const MemberListsResponse response = platform::backend::RecordJson::Read<MemberListsResponse>(json);
    Records records;
    // Records of one fighter keep the order of the reply. For fighters a, b, a the result is two
    // records under a, first and third, and one under b.
    for (const DeckRecord& record : response.decks) records[record.fighter].push_back(record);
    records_ = std::move(records);
}

// No value and an empty list differ: a fighter without an entry gives no value, while one whose
// entry holds no records gives an empty list.
std::optional<MemberListService::DeckList> MemberListService::GetMemberLists(const std::string& instanceId,
                                                                             const std::string& fighterKey,
                                                                             const CardPool& ownedCards) {
    if (!HasMemberLists(instanceId)) {
        DebugLog::LogError(NoListText(fighterKey));
        return std::nullopt;
    }
    DeckList decks;
    for (const DeckRecord& record : records_->at(instanceId))
        decks.push_back(BuildCardDeck(instanceId, fighterKey, record.id, ownedCards));
    return decks;
}

// Builds a new deck from a copy of the record's data, so changing the deck does not change the
// record. UpdateMemberLists is what carries such changes back.
std::shared_ptr<CardDeck> MemberListService::BuildCardDeck(const std::string& instanceId,
                                                           const std::string& fighterKey, std::int32_t deckId,
                                                           const CardPool& ownedCards) const {
    if (!HasMemberLists(instanceId)) {
        DebugLog::LogError(NoListText(fighterKey));
        return nullptr;
    }
    const DeckRecord* record = FindMemberListRecord(instanceId, deckId);
    if (!record) return nullptr;
    // The guid is optional in the record; a missing one becomes an empty string in the deck.
    auto deck =
        std::make_shared<CardDeck>(record->id, record->name, record->active, record->guid.value_or(""));
    deck->set_FighterKey(fighterKey);
    deck->set_FighterInstanceId(record->fighter);
    std::vector<platform::Ref<OwnedCard>> cards;
    // The outer loop runs over the record, so the cards follow the record's order and not the
    // pool's. Ids without an owned card are skipped: for c1, c2, c3 and a pool of c3, c1 the deck
    // gets c1, c3.
    for (const std::string& cardInstanceId : record->cards) {
        for (const platform::Ref<OwnedCardModel>& card : ownedCards) {
            if (card && card->get_Data() && card->get_Data()->InstanceId == cardInstanceId) {
                cards.push_back(card);
                break;
            }
        }
    }
    deck->AddCards(cards);
    return deck;
}

// The pointer leads into records_. Use it at once: a load, a create or a save for the fighter can
// replace or move the records behind it.
const DeckRecord* MemberListService::FindMemberListRecord(const std::string& instanceId,
                                                          std::int32_t deckId) const {
    if (!HasMemberLists(instanceId)) return nullptr;
    for (const DeckRecord& record : records_->at(instanceId)) {
        if (record.id == deckId) return &record;
    }
    return nullptr;
}

void MemberListService::CreateMemberList(const std::string& instanceId, const CardDeck& deck,
                                         CreatedAction onCreated, ErrorAction onError) {
    // A create needs loaded records, since the reply is added to the map.
    if (!records_ || !transport_) {
        if (onError) onError(kNotLoaded);
        return;
    }
    (*records_)[instanceId];
    DeckRecord record(deck.get_Name(), instanceId, deck.GetCardInstanceIds());
    const Json parameter = Parameter(platform::backend::RecordJson::Write(record));
    ApiService::Send(*transport_, kCreateFunction, parameter,
                     WhileAlive(*this,
                                [this, record, instanceId, onCreated](const Json& result) mutable {
                                    // The read comes before any change, so a reply that does not
                                    // fit adds no record. Guid, cards and id are then taken from
                                    // the server; name and fighter stay as sent.
                                    const DeckRecord stored =
                                        platform::backend::RecordJson::Read<DeckRecord>(result);
                                    record.guid = stored.guid;
                                    record.cards = stored.cards;
                                    record.id = stored.id;
                                    (*records_)[instanceId].push_back(record);
                                    if (onCreated) onCreated(stored.id);
                                }),
                     std::move(onError), CreatePolicy());
}

// A record stays if a deck with its id is passed in, so the caller must pass the fighter's whole
// set and not just the changed decks.
void MemberListService::UpdateMemberLists(const std::string& instanceId, const DeckList& decks,
                                          SuccessAction onSuccess, ErrorAction onError) {
    if (!HasMemberLists(instanceId) || !transport_) {
        if (onError) onError(platform::Format(kNoRecordsFormat, {instanceId}));
        return;
    }
    std::vector<DeckRecord>& list = records_->at(instanceId);
    std::vector<DeckRecord> kept;
    // Walks the records, so their order holds whatever the order of the decks. Records 1, 2, 3
    // with decks 3, 1 leave 1, 3; a deck whose id matches no record adds nothing.
    for (DeckRecord& record : list) {
        for (const std::shared_ptr<CardDeck>& deck : decks) {
            if (!deck || deck->get_DeckId() != record.id) continue;
            record.name = deck->get_Name();
            record.active = deck->get_IsActive();
            record.cards = deck->GetCardInstanceIds();
            kept.push_back(record);
            // The first deck with the id wins, and the record is kept once even if two decks share
            // it.
            break;
        }
    }
    // Replaced before the call goes out, so readers see the new list without waiting for the
    // reply, and the text sent is exactly this list.
    list = std::move(kept);
    ApiService::Send(
        *transport_, kSaveFunction, Parameter(platform::backend::RecordJson::Write(list)),
        [onSuccess](const Json&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError), SavePolicy());
}

std::shared_ptr<CardDeck> MemberListService::BuildDeckFromPreset(std::int32_t presetId) {
    return CardDeckFromPreset(presetId);
}

std::shared_ptr<CardDeck> MemberListService::BuildDeckFromCardIds(const std::vector<std::int32_t>* cardIds) {
    return CardDeckFromCardIds(cardIds);
}

// The policy is built on the first call and lives until the program ends, so the returned
// reference stays valid for requests still running.
const RetryPolicy& MemberListService::LoadPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& MemberListService::CreatePolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& MemberListService::SavePolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
