#pragma once
// Builders of the two player records, in the layouts the engine reads: the host's player-setup
// record (message 1) and the versus payload of the battle-information packet. Both start from a
// valid record; tests change what they look at.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "battle_core_messages.h"
#include "engine/fighter/player_setup_layout.h"

// One effect of a JSON effect text.
struct EffectEntry {
    double category;
    double math;
    double value;
};

// The JSON effect text of the given effects, as the host writes it.
std::string effectText(std::initializer_list<EffectEntry> effects);

// One skill entry as the host fills it in.
struct HostSkill {
    int32_t id = 0;
    std::optional<std::string> name;  // none: a null name pointer
    int32_t cost = 100;
    int32_t hostByteA = 0;
    int32_t hostByteB = 1;
    int32_t flag = 1;
    int32_t category = 255;
    int32_t buffId = 0;
};

// The player-setup record. Its text fields point into the builder, so the builder must outlive
// every use of a record or of bytes taken from it.
class PlayerSetupBuilder {
public:
    // Player 0, character 1, 400 of 400 HP, three slots, no texts, no skills.
    PlayerSetupBuilder();

    PlayerSetupBuilder& playerIndex(int32_t value);
    PlayerSetupBuilder& characterId(int32_t value);
    PlayerSetupBuilder& modelVariant(int32_t value);
    PlayerSetupBuilder& attribute(int32_t value);
    PlayerSetupBuilder& cpu(int32_t managementGroup, int32_t actionSet);
    PlayerSetupBuilder& recordType(int32_t value);
    PlayerSetupBuilder& buffValue(int32_t value);
    PlayerSetupBuilder& hitPoints(float hp, float maxHp);
    PlayerSetupBuilder& specialDamageBonus(int32_t value);
    PlayerSetupBuilder& teamValue(int32_t value);
    PlayerSetupBuilder& skillSlotCount(int32_t value);
    PlayerSetupBuilder& name(std::optional<std::string> text);
    PlayerSetupBuilder& effectText(std::optional<std::string> json);
    PlayerSetupBuilder& secondEffectText(std::optional<std::string> json);
    PlayerSetupBuilder& skill(int index, HostSkill skill);
    // Skills 0.. with these ids, default values otherwise and no name pointers.
    PlayerSetupBuilder& skillIds(std::initializer_list<int32_t> ids);
    PlayerSetupBuilder& customizeItem(int index, int32_t itemId);

    BattlePlayerSetupRecord record() const;
    // The record's bytes cut (or zero-padded) to size: a payload of exactly that many bytes.
    std::vector<uint8_t> bytes(size_t size = sizeof(BattlePlayerSetupRecord)) const;

private:
    BattlePlayerSetupRecord fields_{};
    std::optional<std::string> name_;
    std::optional<std::string> effectText_;
    std::optional<std::string> secondEffectText_;
    std::array<std::optional<std::string>, PlayerSetupLayout::kSkillCount> skillNames_;
};

// The versus payload.
class VersusPayloadBuilder {
public:
    // Character 1, 400 of 400 HP, three slots, record type 1, skills 0.. as given to skillIds, or
    // none.
    VersusPayloadBuilder();

    VersusPayloadBuilder& characterId(int32_t value);
    VersusPayloadBuilder& stage(int32_t id, int32_t subId);
    VersusPayloadBuilder& randomSeed(int32_t value);
    VersusPayloadBuilder& hitPoints(float hp, float maxHp);
    VersusPayloadBuilder& skillSlotCount(int32_t value);
    VersusPayloadBuilder& specialDamageBonus(int16_t value);
    VersusPayloadBuilder& recordStat(int pair, float flat, float percent);
    VersusPayloadBuilder& skill(int index, int32_t id, int32_t cost, uint8_t category);
    VersusPayloadBuilder& skillIds(std::initializer_list<int32_t> ids);
    // The sixteen name bytes of a skill, as given (no terminator is added).
    VersusPayloadBuilder& skillNameBytes(int index,
                                         const std::array<char, PlayerSetupLayout::kSkillNameSize>& bytes);

    // Every field, for a test that sets one the setters do not cover.
    PlayerSetupLayout::VersusPayload& fields() { return payload_; }
    const PlayerSetupLayout::VersusPayload& payload() const { return payload_; }
    std::vector<uint8_t> bytes(size_t size = sizeof(PlayerSetupLayout::VersusPayload)) const;

private:
    PlayerSetupLayout::VersusPayload payload_{};
};
