#pragma once
// The fighters' deck lists as the server keeps them: read into decks of the owned cards, and saved.
// The member-list service implements it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

class CardDeck;
class OwnedCardModel;

class IMemberListStore {
public:
    using DeckList = std::vector<std::shared_ptr<CardDeck>>;
    using CardPool = std::vector<platform::Ref<OwnedCardModel>>;
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    virtual ~IMemberListStore() = default;
    virtual std::optional<DeckList> GetMemberLists(const std::string& instanceId,
                                                   const std::string& fighterKey,
                                                   const CardPool& ownedCards) = 0;
    virtual void UpdateMemberLists(const std::string& instanceId, const DeckList& decks,
                                   SuccessAction onSuccess, ErrorAction onError) = 0;
};
