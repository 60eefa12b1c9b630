#pragma once
// A battle-tutorial step that waits for the player's next card: when one arrives, every action of the
// local player is held back, the popup names the card, and once the pointer's block has run out the
// card's action (kind 0) is the only one allowed.
#include <memory>

#include "game/data/card_deck.h"
#include "game/screens/tutorial/tutorial_action_base.h"
#include "platform/core/object.h"

class BattlePlayerControllers;
class BattlePlayerEntry;
class OwnedCardModel;

class TutorialCardStepAction : public TutorialActionBase {
public:
    // Filled with the card's name.
    static constexpr const char* kCardTextFormat = "Use {0}!";
    static constexpr const char* kNoMatch = "TutorialCardStepAction: no match is running";
    static constexpr int kCardActionKind = 0;

    ~TutorialCardStepAction() override;

    void OnCardUsed(CardDeck& deck, const platform::Ref<OwnedCardModel>& card);
    // The local player may play the card's action kind again.
    void AllowCardAction() const;
    const platform::Ref<OwnedCardModel>& get_Card() const { return card_; }

protected:
    void OnExecute() override;
    void OnStop() override;
    // The pointer shows only once a card is there.
    void FindAndShow() override;
    void OnDelayElapsed() override;

private:
    BattlePlayerEntry* FirstEntry() const;
    void Unsubscribe();

    std::shared_ptr<BattlePlayerControllers> controllers_;
    platform::Ref<OwnedCardModel> card_;
    bool subscribed_ = false;
};
