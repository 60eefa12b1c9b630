#include "tools/datatool/player_record_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

uint64_t pointerOf(const std::optional<std::string>& text) {
    return text ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text->c_str())) : 0;
}

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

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
    if (size != 0) std::memcpy(bytes.data(), data, std::min(size, wholeSize));
    return bytes;
}

}  // namespace

std::string effectText(std::initializer_list<EffectEntry> effects) {
    std::string json = "[";
    for (const EffectEntry& effect : effects) {
        if (json.size() > 1) json += ",";
        json += "{\"EffectCategory\":" + number(effect.category) + ",\"EffectMath\":" + number(effect.math) +
                ",\"EffectValue\":" + number(effect.value) + "}";
    }
    return json + "]";
}

PlayerSetupBuilder::PlayerSetupBuilder() {
    fields_.characterId = 1;
    fields_.recordType = 1;
    fields_.hp = 400.0f;
    fields_.maxHp = 400.0f;
    fields_.teamValue = 1;
    fields_.skillSlotCount = 3;
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i) skill(i, HostSkill{});
}

PlayerSetupBuilder& PlayerSetupBuilder::playerIndex(int32_t value) {
    fields_.playerIndex = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::characterId(int32_t value) {
    fields_.characterId = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::modelVariant(int32_t value) {
    fields_.modelVariant = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::attribute(int32_t value) {
    fields_.attribute = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::cpu(int32_t managementGroup, int32_t actionSet) {
    fields_.cpuManagementGroup = managementGroup;
    fields_.cpuActionSet = actionSet;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::recordType(int32_t value) {
    fields_.recordType = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::buffValue(int32_t value) {
    fields_.buffValue = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::hitPoints(float hp, float maxHp) {
    fields_.hp = hp;
    fields_.maxHp = maxHp;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::specialDamageBonus(int32_t value) {
    fields_.specialDamageBonus = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::teamValue(int32_t value) {
    fields_.teamValue = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::skillSlotCount(int32_t value) {
    fields_.skillSlotCount = value;
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::name(std::optional<std::string> text) {
    name_ = std::move(text);
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::effectText(std::optional<std::string> json) {
    effectText_ = std::move(json);
    return *this;
}
PlayerSetupBuilder& PlayerSetupBuilder::secondEffectText(std::optional<std::string> json) {
    secondEffectText_ = std::move(json);
    return *this;
}

PlayerSetupBuilder& PlayerSetupBuilder::skill(int index, HostSkill skill) {
    PlayerSetupLayout::HostSkillEntry& entry = fields_.skills[index];
    entry = {};
    entry.id = skill.id;
    entry.cost = skill.cost;
    entry.hostByteA = skill.hostByteA;
    entry.hostByteB = skill.hostByteB;
    entry.flag = skill.flag;
    entry.category = skill.category;
    entry.buffId = skill.buffId;
    skillNames_[index] = std::move(skill.name);
    return *this;
}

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
    fields_.customizeItems[index] = itemId;
    return *this;
}

PlayerSetupLayout::SetupRecord PlayerSetupBuilder::record() const {
    PlayerSetupLayout::SetupRecord record = fields_;
    record.name = pointerOf(name_);
    record.effectText = pointerOf(effectText_);
    record.secondEffectText = pointerOf(secondEffectText_);
    for (int i = 0; i < PlayerSetupLayout::kSkillCount; ++i)
        record.skills[i].name = pointerOf(skillNames_[i]);
    return record;
}

std::vector<uint8_t> PlayerSetupBuilder::bytes(size_t size) const {
    const PlayerSetupLayout::SetupRecord whole = record();
    return bytesOf(&whole, sizeof(whole), size);
}

VersusPayloadBuilder::VersusPayloadBuilder() {
    payload_.characterId = 1;
    payload_.recordType = 1;
    payload_.hp = 400.0f;
    payload_.maxHp = 400.0f;
    payload_.teamValue = 1;
    payload_.skillSlotCount = 3;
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
VersusPayloadBuilder& VersusPayloadBuilder::recordStat(int pair, float flat, float percent) {
    payload_.recordStats[pair] = {flat, percent};
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skill(int index, int32_t id, int32_t cost, uint8_t category) {
    PlayerSetupLayout::SkillRecord& skill = payload_.skills[index];
    skill = emptySkillRecord();
    skill.id = id;
    skill.cost = cost;
    skill.category = category;
    if (id != 0) std::snprintf(skill.name, sizeof(skill.name), "skill_%d", static_cast<int>(id));
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skillIds(std::initializer_list<int32_t> ids) {
    int index = 0;
    for (int32_t id : ids) skill(index++, id, 100, 255);
    return *this;
}

VersusPayloadBuilder& VersusPayloadBuilder::skillNameBytes(
    int index, const std::array<char, PlayerSetupLayout::kSkillNameSize>& bytes) {
    std::memcpy(payload_.skills[index].name, bytes.data(), bytes.size());
    return *this;
}

std::vector<uint8_t> VersusPayloadBuilder::bytes(size_t size) const {
    return bytesOf(&payload_, sizeof(payload_), size);
}
