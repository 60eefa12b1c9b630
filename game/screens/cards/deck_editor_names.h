#pragma once
// The fixed texts of the card deck editor, its card lists, the card detail and the card actions:
// dialog texts, formats, the two game-parameter keys, analytics labels and the currency code.

#include "game/data/wallet.h"

struct DeckEditorNames {
    // Game parameter: how many decks one fighter may have (the deck size is CardDeck's).
    static constexpr const char* kMaxDecksParameter = "MaxDecksPerFighter";

    // The card item view.
    static constexpr const char* kCooldownFormat = "{0:F1}";
    static constexpr const char* kCardObjectNameFormat = "CardItem {0}";
    static constexpr const char* kPowerFormat = "{0:N0}";

    // The editor.
    static constexpr const char* kOkLabel = "OK";
    static constexpr const char* kTooManyDecksTitle = "Deck limit";
    static constexpr const char* kTooManyDecksMessage = "This fighter already has as many decks as allowed.";
    static constexpr const char* kNewDeckNameFormat = "{0} Deck {1}";
    static constexpr const char* kLastDeckTitle = "Cannot delete";
    static constexpr const char* kLastDeckMessage = "A fighter keeps at least one deck.";
    static constexpr const char* kDeleteTitle = "Delete deck";
    static constexpr const char* kDeleteMessage = "Delete the active deck?";
    static constexpr const char* kDeleteConfirm = "Delete";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kDuplicateCardsMessage = "A deck may hold each card only once.";
    static constexpr const char* kIncompleteDeckMessage = "Every deck must hold a full set of cards.";
    static constexpr const char* kSaveFailedTitle = "Deck not saved";
    static constexpr const char* kSaveFailedMessage = "The deck could not be saved.";
    static constexpr const char* kInitLog = "DeckEditorController: set up";
    static constexpr const char* kSetupLogFormat = "DeckEditorPanel: set up with {0}";
    static constexpr const char* kModelTextFormat = "DeckEditorModel(mode {0}, unit {1}, deck {2})";

    // The card detail and the card actions.
    static constexpr const char* kNotOwnedLabel = "Not owned";
    static constexpr const char* kTooPoorTitle = "Not enough energy";
    static constexpr const char* kTooPoorMessage = "You need more energy to craft this card.";
    static constexpr const char* kRemoveTitle = "Remove card";
    static constexpr const char* kRemoveMessage = "This card is in these decks and will leave them:";
    static constexpr const char* kRemoveConfirm = "Remove";
    static constexpr const char* kDeckLineFormat = "\n{0} ({1} #{2})";
    static constexpr const char* kOwnedCardLog = "CardActions: the craft button of an owned card does nothing";
    static constexpr const char* kNoCatalogItemFormat = "CardActions: no catalog item holds card {0}";
    static constexpr const char* kBadMetadataFormat = "CardActions: catalog item {0} has a metadata id that is no number: {1}";
    static constexpr const char* kNoCardServiceMessage = "CardActions: no card service is registered";
    static constexpr const char* kCraftSource = "craft";
    static constexpr const char* kCraftContext = "card_craft";
    static constexpr const char* kCraftCurrency = Wallet::kCode3;

    // The character viewer's anchor.
    static constexpr const char* kSpawnedLog = "BattleEntryRecord: the viewer anchor is in place";
};
