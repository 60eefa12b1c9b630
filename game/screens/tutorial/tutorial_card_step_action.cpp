/*
 * Listens for used cards on the event shared by all decks and turns the first one into a pointer
 * step. Until a card is stored, the overridden FindAndShow keeps the base's updates from searching
 * for a target; the event then locks the player's actions, sets the text and starts the base's
 * search and delay, whose end unlocks the card action.
 */
#include "game/screens/tutorial/tutorial_card_step_action.h"

#include "game/battle/action_kind_table.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

TutorialCardStepAction::~TutorialCardStepAction() {
    // The event holds a plain pointer to this step, so the handler must be gone before the step
    // is.
    Unsubscribe();
}

void TutorialCardStepAction::OnExecute() {
    TutorialActionBase::OnExecute();
    // A card left from an earlier run would let the pointer show before a new one is used.
    card_ = nullptr;
    GameManager* const manager = GameManager::get_Instance();
    controllers_ = manager ? manager->get_PlayerControllers() : nullptr;
    if (!controllers_) {
        DebugLog::LogError(kNoMatch);
        EndAction(false);
        return;
    }
    if (!subscribed_)
        CardDeck::add_CardUsed(CardDeck::CardUsedHandler(this, &TutorialCardStepAction::OnCardUsed));
    subscribed_ = true;
}

BattlePlayerEntry* TutorialCardStepAction::FirstEntry() const {
    if (!controllers_ || controllers_->Entries.empty()) return nullptr;
    return controllers_->Entries.front().get();
}

void TutorialCardStepAction::OnCardUsed(CardDeck&, const platform::Ref<OwnedCardModel>&) {
    if (!isRunning()) return;
    BattlePlayerEntry* const entry = FirstEntry();
    // With no entry or no last card there is nothing to point at, so the step ends with success
    // instead of holding up the tutorial.
    if (!entry || !entry->get_LastCard()) {
        EndAction(true);
        return;
    }
    card_ = entry->get_LastCard();
    entry->set_ActionMaskEnabled(true);
    entry->set_ActionMask(0);
    const std::shared_ptr<const CardDefinition>& definition = card_->get_Definition();
    // The text must be set before the popup shows, because ShowPopup copies it once. A card named
    // Shield gives "Use Shield!"; one without a definition gives "Use !".
    PrimaryText = platform::Format(kCardTextFormat, {definition ? definition->Name : std::string()});
    TutorialActionBase::FindAndShow();
}

void TutorialCardStepAction::FindAndShow() {
    if (card_) TutorialActionBase::FindAndShow();
}

void TutorialCardStepAction::OnDelayElapsed() {
    if (card_) AllowCardAction();
}

void TutorialCardStepAction::AllowCardAction() const {
    if (BattlePlayerEntry* const entry = FirstEntry())
        entry->set_ActionMask(ActionKindTable::GetMask(kCardActionKind));
}

void TutorialCardStepAction::OnStop() {
    TutorialActionBase::OnStop();
    Unsubscribe();
}

void TutorialCardStepAction::Unsubscribe() {
    if (!subscribed_) return;
    CardDeck::remove_CardUsed(CardDeck::CardUsedHandler(this, &TutorialCardStepAction::OnCardUsed));
    subscribed_ = false;
}
