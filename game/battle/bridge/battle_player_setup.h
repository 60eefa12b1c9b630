#pragma once
// The script side's player set-up: the fields of the engine's BattlePlayerSetupRecord with texts as
// strings (none: a null text) and the cards and extra ints as arrays, which the engine's record
// holds 9 and 17 of. Marshalling turns it into the native record and back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle_core_messages.h"

struct BattleCardSetup {
    int32_t CardId = 0;
    std::optional<std::string> Parameter;
    int32_t CooldownFrames = 0;
    int32_t Reserved20 = 0;
    int32_t Rarity = 0;
    int32_t CardValue = 0;
    int32_t CardType = 0;
    int32_t Reserved36 = 0;
};

struct BattlePlayerSetup {
    static constexpr size_t kCardCount = BATTLE_SETUP_CARD_COUNT;
    static constexpr size_t kExtraCount = BATTLE_SETUP_EXTRA_COUNT;

    int32_t PlayerIndex = 0;
    int32_t CharacterId = 0;
    int32_t FighterParam = 0;
    int32_t FighterClass = 0;
    int32_t CpuManagementGroup = 0;
    int32_t CpuActionSet = 0;
    int32_t Grade = 0;
    int32_t Reserved28 = 0;
    float Hp = 0.0f;
    float MaxHp = 0.0f;
    int32_t Param40 = 0;
    int32_t Level = 0;
    int32_t Param48 = 0;
    std::optional<std::string> FighterKey;
    std::optional<std::string> UnitJson1;
    std::optional<std::string> UnitJson2;
    std::vector<BattleCardSetup> Cards;  // empty: none
    std::vector<int32_t> Extra;          // empty: none
};

// To native, from native, clean-up. Texts are copied into new zero-terminated strings that only
// CleanUp frees.
class BattlePlayerSetupMarshal {
public:
    static constexpr const char* kArrayLengthError =
        "Type could not be marshaled because the length of an embedded array instance does not match the "
        "declared length in the layout.";

    // Throws std::length_error (kArrayLengthError) for arrays shorter than declared, before any
    // text is allocated.
    static void ToNative(const BattlePlayerSetup& setup, BattlePlayerSetupRecord& native);
    static BattlePlayerSetup FromNative(const BattlePlayerSetupRecord& native);
    static void CleanUp(BattlePlayerSetupRecord& native);
};
