/*
 * Fills the two player records field by field and hands them out as structs or raw bytes. Both
 * builders start from usable defaults, and their chained setters overwrite single fields without
 * checking the values. The setup builder keeps its texts in strings of its own and puts their
 * addresses into a copy of the record when record() or bytes() is called. The versus builder holds
 * its skill names inside the payload, so its bytes stand on their own.
 */
#include "tools/datatool/player_record_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// No text gives 0, while an empty text still gives a real address. The address holds only while
// the string is neither changed, moved nor destroyed; a short string may keep its characters
// inside the object itself.
uint64_t pointerOf(const std::optional<std::string>& text) {
    return text ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text->c_str())) : 0;
}

std::string number(double value) {
    char text[64];
    // Nine significant digits are enough to bring any float back exactly, and whole values stay
    // short: 1.0 gives "1", 0.5 gives "0.5".
    std::snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

// An unused skill slot: id 0 and an empty name, but not all zero. The four values match the
// defaults of HostSkill, so a change to one belongs in the other as well.
PlayerSetupLayout::SkillRecord emptySkillRecord() {
    PlayerSetupLayout::SkillRecord record{};
    record.cost = 100;
    record.flag = 1;
    record.hostByteB = 1;
    record.category = 255;
    return record;
}

std::vector<uint8_t> bytesOf(const void* data, size_t wholeSize, size_t size) {
    std::vector<uint8_t> bytes(size, 0);
    // Copies no more than the record holds, and the zeros above fill the rest: size 4 gives the
    // first four bytes, a size beyond the record gives all of it and then zeros. The test keeps
    // memcpy away from the pointer of an empty vector, which may be null.
    if (size != 0) std::memcpy(bytes.data(), data, std::min(size, wholeSize));
    return bytes;
}

}  // namespace

std::string effectText(std::initializer_list<EffectEntry> effects) {
    std::string json = "[";
    for (const EffectEntry& effect : effects) {
        // A length above 1 means an entry already follows the bracket, so a comma is due. No
        // effects give "[]".
        if (json.size() > 1) json += ",";
        json += "{\"EffectCategory\":" + number(effect.category) + ",\"EffectMath\":" + number(effect.math) +
                ",\"EffectValue\":" + number(effect.value) + "}";
    }
    return json + "]";
}

// Setter names and field names differ: Grade is what recordType() sets, Level what teamValue()
// sets and Param48 what skillSlotCount() sets.
PlayerSetupBuilder::PlayerSetupBuilder() {
    fields_.CharacterId = 1;
    fields_.Grade = 1;
    fields_.Hp = 400.0f;
    fields_.MaxHp = 400.0f;
    fields_.Level = 1;
    fields_.Param48 = 3;
    // Gives the slots the HostSkill defaults, since a zeroed entry would have cost, flag and
    // category 0.
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i) skill(i, HostSkill{});
}

PlayerSetupBuilder& PlayerSetupBuilder::playerIndex(int32_t value) {
    fields_.PlayerIndex = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::characterId(int32_t value) {
    fields_.CharacterId = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::modelVariant(int32_t value) {
    fields_.FighterParam = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::attribute(int32_t value) {
    fields_.FighterClass = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::cpu(int32_t managementGroup, int32_t actionSet) {
    fields_.CpuManagementGroup = managementGroup;
    fields_.CpuActionSet = actionSet;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::recordType(int32_t value) {
    fields_.Grade = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::buffValue(int32_t value) {
    fields_.Reserved28 = value;
    return *this;
}
// Both values are stored as given; hp may be above maxHp, so a caller who raises one has to pass
// both.
PlayerSetupBuilder& PlayerSetupBuilder::hitPoints(float hp, float maxHp) {
    fields_.Hp = hp;
    fields_.MaxHp = maxHp;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::specialDamageBonus(int32_t value) {
    fields_.Param40 = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::teamValue(int32_t value) {
    fields_.Level = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::skillSlotCount(int32_t value) {
    fields_.Param48 = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::name(std::optional<std::string> text) {
    name_ = std::move(text);
    return *this;
}
// Takes finished text, such as the free effectText() returns, and does not parse it, so malformed
// JSON can be passed too.
PlayerSetupBuilder& PlayerSetupBuilder::effectText(std::optional<std::string> json) {
    effectText_ = std::move(json);
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::secondEffectText(std::optional<std::string> json) {
    secondEffectText_ = std::move(json);
    return *this;
}

// Replaces the whole slot, name included, so nothing of an earlier call is left. The index must
// lie in 0 to kSkillCount - 1.
PlayerSetupBuilder& PlayerSetupBuilder::skill(int index, HostSkill skill) {
    BattleCardSetupEntry& entry = fields_.Cards[index];
    entry = {};
    entry.CardId = skill.id;
    entry.CooldownFrames = skill.cost;
    entry.Reserved20 = skill.hostByteA;
    entry.Rarity = skill.hostByteB;
    entry.CardValue = skill.flag;
    entry.CardType = skill.category;
    // The buff id and hostByteA travel in fields named as reserved, so those must not be taken for
    // unused.
    entry.Reserved36 = skill.buffId;
    skillNames_[index] = std::move(skill.name);
    return *this;
}

// Fills slots from 0 on and leaves the later ones alone: after {5, 9}, slots 0 and 1 are new and
// slot 2 keeps what it had. The list must not be longer than kSkillCount.
PlayerSetupBuilder& PlayerSetupBuilder::skillIds(std::initializer_list<int32_t> ids) {
    int index = 0;
    for (int32_t id : ids) {
        HostSkill entry;
        entry.id = id;
        skill(index++, std::move(entry));
    }
    return *this;
}

PlayerSetupBuilder& PlayerSetupBuilder::customizeItem(int index, int32_t itemId) {
    fields_.Extra[index] = itemId;
    return *this;
}

BattlePlayerSetupRecord PlayerSetupBuilder::record() const {
    // The addresses go into this copy and never into fields_, so a copied builder makes records
    // that point at its own strings. Changing a text afterwards can leave the addresses in earlier
    // records stale.
    BattlePlayerSetupRecord record = fields_;
    record.FighterKey = pointerOf(name_);
    record.UnitJson1 = pointerOf(effectText_);
    record.UnitJson2 = pointerOf(secondEffectText_);
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i)
        record.Cards[i].Parameter = pointerOf(skillNames_[i]);
    return record;
}

// The texts are present only as addresses, so these bytes make sense only inside this process.
std::vector<uint8_t> PlayerSetupBuilder::bytes(size_t size) const {
    const BattlePlayerSetupRecord whole = record();
    return bytesOf(&whole, sizeof(whole), size);
}

VersusPayloadBuilder::VersusPayloadBuilder() {
    payload_.characterId = 1;
    payload_.recordType = 1;
    payload_.hp = 400.0f;
    payload_.maxHp = 400.0f;
    payload_.teamValue = 1;
    payload_.skillSlotCount = 3;
    // The payload starts zeroed; this gives each slot its non-zero defaults.
    for (PlayerSetupLayout::SkillRecord& skill : payload_.skills) skill = emptySkillRecord();
}

VersusPayloadBuilder& VersusPayloadBuilder::characterId(int32_t value) {
    payload_.characterId = value;
    return *this;
}
VersusPayloadBuilder& VersusPayloadBuilder::stage(int32_t id, int32_t subId) {
    payload_.stageId = id;
    payload_.stageSubId = subId;
    return *this;
}
VersusPayloadBuilder& VersusPayloadBuilder::randomSeed(int32_t value) {
    payload_.randomSeed = value;
    return *this;
}
VersusPayloadBuilder& VersusPayloadBuilder::hitPoints(float hp, float maxHp) {
    payload_.hp = hp;
    payload_.maxHp = maxHp;
    return *this;
}
VersusPayloadBuilder& VersusPayloadBuilder::skillSlotCount(int32_t value) {
    payload_.skillSlotCount = value;
    return *this;
}
VersusPayloadBuilder& VersusPayloadBuilder::specialDamageBonus(int16_t value) {
    payload_.specialDamageBonus = value;
    return *this;
}
// The pair index must lie inside recordStats; both halves are replaced together.
VersusPayloadBuilder& VersusPayloadBuilder::recordStat(int pair, float flat, float percent) {
    payload_.recordStats[pair] = {flat, percent};
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skill(int index, int32_t id, int32_t cost, uint8_t category) {
    PlayerSetupLayout::SkillRecord& skill = payload_.skills[index];
    // Clears the old name too, so a name set with skillNameBytes() has to come after this call.
    skill = emptySkillRecord();
    skill.id = id;
    skill.cost = cost;
    skill.category = category;
    // Id 7 gets the name "skill_7", while id 0 keeps the empty name of an unused slot. snprintf
    // cuts a name that is too long and still ends it with a zero.
    if (id != 0) std::snprintf(skill.name, sizeof(skill.name), "skill_%d", static_cast<int>(id));
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skillIds(std::initializer_list<int32_t> ids) {
    int index = 0;
    // Goes through skill(), so these slots also get names made from their ids; 100 and 255 repeat
    // the defaults for cost and category.
    for (int32_t id : ids) skill(index++, id, 100, 255);
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skillNameBytes(
    int index, const std::array<char, PlayerSetupLayout::kSkillNameSize>& bytes) {
    // Overwrites the full name field, so a test can leave out the closing zero. The other fields
    // of the slot stay as they are.
    std::memcpy(payload_.skills[index].name, bytes.data(), bytes.size());
    return *this;
}

std::vector<uint8_t> VersusPayloadBuilder::bytes(size_t size) const {
    return bytesOf(&payload_, sizeof(payload_), size);
}
