/*
 * Converts a player set-up between the script side's struct and the engine's flat record. ToNative
 * allocates a copy of each text and stores its address in the record, which owns that memory until
 * CleanUp releases it. FromNative only reads: it makes its own strings and leaves the record's
 * texts allocated. Each record filled by ToNative therefore needs its own CleanUp.
 */
#include "game/battle/bridge/battle_player_setup.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "game/battle/bridge/native_text.h"

void BattlePlayerSetupMarshal::ToNative(const BattlePlayerSetup& setup, BattlePlayerSetupRecord& native) {
    // Only arrays that are neither empty nor long enough are refused. With 9 cards declared, 8
    // cards throw, 0 cards mean none, and 12 cards pass but only the first 9 are copied.
    const bool cardsShort = !setup.Cards.empty() && setup.Cards.size() < BattlePlayerSetup::kCardCount;
    const bool extraShort = !setup.Extra.empty() && setup.Extra.size() < BattlePlayerSetup::kExtraCount;
    if (cardsShort || extraShort) throw std::length_error(kArrayLengthError);

    // Zeroing first leaves 0 in every text address that is not filled below, which CleanUp can
    // then pass to Free. Addresses already in the record are overwritten, not freed, so a reused
    // record needs CleanUp before this call.
    native = {};
    native.PlayerIndex = setup.PlayerIndex;
    native.CharacterId = setup.CharacterId;
    native.FighterParam = setup.FighterParam;
    native.FighterClass = setup.FighterClass;
    native.CpuManagementGroup = setup.CpuManagementGroup;
    native.CpuActionSet = setup.CpuActionSet;
    native.Grade = setup.Grade;
    native.Reserved28 = setup.Reserved28;
    native.Hp = setup.Hp;
    native.MaxHp = setup.MaxHp;
    native.Param40 = setup.Param40;
    native.Level = setup.Level;
    native.Param48 = setup.Param48;
    native.FighterKey = NativeText::Copy(setup.FighterKey);
    native.UnitJson1 = NativeText::Copy(setup.UnitJson1);
    native.UnitJson2 = NativeText::Copy(setup.UnitJson2);
    // Without cards the entries stay zeroed, with 0 as the address of each Parameter.
    if (!setup.Cards.empty()) {
        for (size_t i = 0; i < BattlePlayerSetup::kCardCount; ++i) {
            const BattleCardSetup& card = setup.Cards[i];
            BattleCardSetupEntry& entry = native.Cards[i];
            entry.CardId = card.CardId;
            entry.Parameter = NativeText::Copy(card.Parameter);
            entry.CooldownFrames = card.CooldownFrames;
            entry.Reserved20 = card.Reserved20;
            entry.Rarity = card.Rarity;
            entry.CardValue = card.CardValue;
            entry.CardType = card.CardType;
            entry.Reserved36 = card.Reserved36;
        }
    }
    if (!setup.Extra.empty()) {
        for (size_t i = 0; i < BattlePlayerSetup::kExtraCount; ++i) native.Extra[i] = setup.Extra[i];
    }
}

BattlePlayerSetup BattlePlayerSetupMarshal::FromNative(const BattlePlayerSetupRecord& native) {
    BattlePlayerSetup setup;
    setup.PlayerIndex = native.PlayerIndex;
    setup.CharacterId = native.CharacterId;
    setup.FighterParam = native.FighterParam;
    setup.FighterClass = native.FighterClass;
    setup.CpuManagementGroup = native.CpuManagementGroup;
    setup.CpuActionSet = native.CpuActionSet;
    setup.Grade = native.Grade;
    setup.Reserved28 = native.Reserved28;
    setup.Hp = native.Hp;
    setup.MaxHp = native.MaxHp;
    setup.Param40 = native.Param40;
    setup.Level = native.Level;
    setup.Param48 = native.Param48;
    setup.FighterKey = NativeText::Read(native.FighterKey);
    setup.UnitJson1 = NativeText::Read(native.UnitJson1);
    setup.UnitJson2 = NativeText::Read(native.UnitJson2);
    // The result has the full declared lengths in any case, so a set-up sent with empty Cards and
    // Extra comes back with 9 zeroed cards and 17 zeros, not with empty arrays.
    setup.Cards.resize(BattlePlayerSetup::kCardCount);
    for (size_t i = 0; i < BattlePlayerSetup::kCardCount; ++i) {
        const BattleCardSetupEntry& entry = native.Cards[i];
        BattleCardSetup& card = setup.Cards[i];
        card.CardId = entry.CardId;
        card.Parameter = NativeText::Read(entry.Parameter);
        card.CooldownFrames = entry.CooldownFrames;
        card.Reserved20 = entry.Reserved20;
        card.Rarity = entry.Rarity;
        card.CardValue = entry.CardValue;
        card.CardType = entry.CardType;
        card.Reserved36 = entry.Reserved36;
    }
    setup.Extra.assign(std::begin(native.Extra), std::end(native.Extra));
    return setup;
}

void BattlePlayerSetupMarshal::CleanUp(BattlePlayerSetupRecord& native) {
    NativeText::Free(native.FighterKey);
    NativeText::Free(native.UnitJson1);
    NativeText::Free(native.UnitJson2);
    // Goes over all entries, used or not; an unused one holds 0, for which Free does nothing.
    for (BattleCardSetupEntry& entry : native.Cards) NativeText::Free(entry.Parameter);
}
