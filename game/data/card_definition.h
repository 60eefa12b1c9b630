/*
 * Turns a raw card row into a typed definition. CardRow holds the columns as plain numbers and
 * texts; its ToDefinition builds a CardDefinition, whose constructor converts the type and flag
 * texts. The result travels in a std::any, so a reader must cast it to exactly
 * std::shared_ptr<CardDefinition>.
 */
#pragma once

// A card (table Cards).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct CardRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string name;
    std::int32_t battleCardId = 0;
    std::int32_t rarity = 0;
    std::int32_t fighterId = 0;
    std::string artName;
    // Still a text here; the definition's constructor turns it into the enum through
    // MasterDataConvert::Strict.
    std::string cardType;
    std::int32_t cooldownFrames = 0;
    std::int32_t power = 0;
    std::string battleParameter;
    std::string extra;
    std::string isStarterCard;
    std::string secondFlag;
    std::int32_t craftCost = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

// Copies what it needs from the row, so it does not depend on the row's lifetime. The row's note
// is not carried over.
class CardDefinition {
public:
    explicit CardDefinition(const CardRow& row)
        : Id(row.id),
          BaseRarity(row.rarity),
          Name(row.name),
          BattleCardId(row.battleCardId),
          Rarity(row.rarity),
          FighterId(row.fighterId),
          ArtName(row.artName),
          CardType(MasterDataConvert::Strict<::CardType>(row.cardType, "cardType")),
          CooldownFrames(row.cooldownFrames),
          Power(row.power),
          BattleParameter(row.battleParameter),
          Extra(row.extra),
          IsStarterCard(MasterDataConvert::Flag(row.isStarterCard)),
          SecondFlag(MasterDataConvert::Flag(row.secondFlag)),
          CraftCost(row.craftCost) {}

    // The card type's name in lower case ("attack"), from which the type sprite names are made.
    std::string GetTypeName() const;
    // The second flag: the card is offered for crafting.
    bool get_IsCraftable() const { return SecondFlag; }

    std::int32_t Id;
    // Starts equal to Rarity, since both are copied from the same column, but it is a separate
    // value: changing one leaves the other.
    std::int32_t BaseRarity;
    std::string Name;
    // The id CardDeck::RaiseCardUsed compares with, separate from the table key Id.
    std::int32_t BattleCardId;
    std::int32_t Rarity;
    // Matched against a fighter's Id when CardDeck fills a deck.
    std::int32_t FighterId;
    std::string ArtName;
    ::CardType CardType;
    std::int32_t CooldownFrames;
    std::int32_t Power;
    std::string BattleParameter;
    std::string Extra;
    bool IsStarterCard;
    bool SecondFlag;
    std::int32_t CraftCost;
};

// Defined after CardDefinition because make_shared needs the complete type, and inline because
// several source files may include this header.
inline std::any CardRow::ToDefinition() const {
    return std::make_shared<CardDefinition>(*this);
}
