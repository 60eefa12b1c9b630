/*
 * Holds what one fighter brings into battle and builds the fighter from it. The values come either
 * from the host's record through applySetup or from the peer through applyPacket, whose payload
 * buildPacket writes on the other device. randomSeed ties the two devices together: it decides the
 * order of the deck and seeds the fighter's own generator. createCharacter yields a fighter only
 * once loadCharacterResources has been called and isLoaded reports true. It then deals the deck,
 * and attaches the input that planInput chose and createInput made.
 */
#include "versus/player_battle_info.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/ext_interface.h"
#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "fighter/common_resource_set.h"
#include "fighter/effect_list_parser.h"
#include "fighter/player_character.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_player_input.h"
#include "versus/network_player_input.h"
#include "versus/player_interface_impl.h"
#include "versus/random_player_input.h"

namespace {

// Given to the fighter for the sending and the receiving input alike, so both fighters of a versus
// match lag by the same amount.
constexpr int32_t kVersusInputDelay = 3;
// A record type from which the fighter has a special gauge, and that gauge's size.
constexpr int32_t kSpecialGaugeRecordType = 3;
constexpr int32_t kSpecialGaugeMax = 100;
constexpr int32_t kNoSpecialGauge = -1;

// Debug traces print nothing in this build; the text is kept as it is issued.
constexpr const char* kCpuNotFoundTrace = "NOT FOUND CPU_MANAGEMENT_GROUP_ID = %d && CPU_ACTION_SET_ID=%d";
void debugTrace(const char* format, int32_t a, int32_t b) {
    (void)format;
    (void)a;
    (void)b;
}

// The host's record carries pointers as 64-bit integers; zero becomes null, which the callers test
// before reading.
const char* hostText(uint64_t pointer) {
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(pointer));
}

// The effect list behind a host pointer, parsed; zeros when the pointer is not set or the text is
// longer than the bound.
EffectRecord readEffectList(uint64_t pointer) {
    const char* text = hostText(pointer);
    if (text == nullptr) return {};
    // Looking one character past the bound tells a text of exactly the allowed length, which is
    // parsed, from a longer one, which is refused whole rather than cut.
    const size_t length = strnlen(text, PlayerBattleInfo::kMaxEffectTextLength + 1);
    if (length > PlayerBattleInfo::kMaxEffectTextLength) return {};
    return parseEffectList(text, length);
}

// A uniform value in 0..d (d >= 1) drawn the way both devices of a versus match draw it: the
// lowest bits of one 31-bit draw, drawing again while the value exceeds d.
uint32_t drawUpTo(RandomGenerator& generator, uint32_t d) {
    // The mask covers just the bits d needs. For d = 5 it is 7, so draws of 6 and 7 are thrown
    // away and 0 to 5 stay equally likely, which a remainder would not ensure. The number of draws
    // used varies, so both devices must start from the same generator state.
    const uint32_t mask = (1u << std::bit_width(d)) - 1u;
    uint32_t value = 0;
    do {
        value = static_cast<uint32_t>(generator.next()) & mask;
    } while (value > d);
    return value;
}

bool finitePair(const PlayerSetupLayout::StatPair& pair) {
    return std::isfinite(pair.flat) && std::isfinite(pair.percent);
}

bool knownSkill(const PlayerSetupLayout::SkillRecord& skill) {
    if (skill.id == 0) return true;  // an empty entry: its values are never used
    const bool knownCategory =
        skill.category <= SkillInfo::kLastCategory || skill.category == SkillInfo::kNoCategory;
    return knownCategory && skill.cost >= 1 && skill.cost <= PlayerBattleInfo::kMaxSkillCost;
}

// The record's seed. engineRandom still steps once, so what shows draws the values it always drew.
int32_t drawRecordSeed() {
    engineRandom.next();
    return recordRandom.next();
}

}  // namespace

std::optional<PlayerSetupRecord> PlayerSetupRecord::fromPayload(const void* data, size_t size) {
    // Extra bytes after the record are ignored; the copy below also spares data from having to be
    // aligned.
    if (data == nullptr || size < kSize) return std::nullopt;
    PlayerSetupRecord record;
    std::memcpy(&record.fields, data, kSize);
    return record;
}

PlayerBattleInfo::PlayerBattleInfo()
    : randomSeed(drawRecordSeed()),
      queryInterface_(std::make_unique<PlayerInterfaceImpl>(this, &characterResources)) {}

PlayerBattleInfo::~PlayerBattleInfo() = default;

void PlayerBattleInfo::applySetup(const PlayerSetupRecord& record) {
    const BattlePlayerSetupRecord& setup = record.fields;
    characterId = setup.CharacterId;
    modelVariant = setup.FighterParam;
    // Only the low byte counts. A class of 200 is held here as -56 and becomes 200 again when
    // createCharacter casts it to an unsigned byte.
    attribute = static_cast<int8_t>(setup.FighterClass & 0xFF);
    recordType = setup.Grade;
    buffValue = setup.Reserved28;
    hp = setup.Hp;
    maxHp = setup.MaxHp;
    specialDamageBonus = setup.Param40;
    teamValue = setup.Level;
    skillSlotCount = std::clamp(setup.Param48, kMinSkillSlots, kMaxSkillSlots);

    name.clear();
    // The name is cut at kMaxNameLength, so a text without a terminator is not read beyond that.
    // Cleared first, it does not keep an old value when the pointer is null.
    if (const char* text = hostText(setup.FighterKey)) name.assign(text, strnlen(text, kMaxNameLength));

    recordStats = readEffectList(setup.UnitJson1);
    secondEffectValues = pickEffectSlots(readEffectList(setup.UnitJson2));

    for (int i = 0; i < kSkillCount; ++i) skills[i] = SkillInfo::fromHostRecord(setup.Cards[i]);
    std::copy(std::begin(setup.Extra), std::end(setup.Extra), customizeItems.begin());
    // Comes after the loop above because the list is built from the finished skills array;
    // applyPacket keeps the same order.
    queryInterface_->rebuildSkillList(skills.data(), kSkillCount);
}

PlayerBattleInfo::VersusPayload PlayerBattleInfo::buildPacket(int32_t stageId, int32_t stageSubId) const {
    VersusPayload payload{};
    payload.characterId = characterId;
    payload.modelVariant = modelVariant;
    payload.attribute = attribute;
    payload.recordType = recordType;
    payload.buffValue = buffValue;
    payload.stageId = stageId;
    payload.stageSubId = stageSubId;
    payload.randomSeed = randomSeed;
    payload.hp = hp;
    payload.maxHp = maxHp;
    // This and teamValue travel in 16 bits, so they arrive unchanged only between -32768 and
    // 32767.
    payload.specialDamageBonus = static_cast<int16_t>(specialDamageBonus);
    payload.teamValue = static_cast<int16_t>(teamValue);
    payload.skillSlotCount = skillSlotCount;
    std::copy(recordStats.begin(), recordStats.end(), payload.recordStats);
    std::copy(secondEffectValues.begin(), secondEffectValues.end(), payload.secondEffectValues);
    // The skills go out in their undealt order with their costs unmodified; the receiver deals
    // them itself from the seed sent along.
    for (int i = 0; i < kSkillCount; ++i) payload.skills[i] = skills[i].toRecord();
    std::copy(customizeItems.begin(), customizeItems.end(), payload.customizeItems);
    return payload;
}

// Touches no member, so applyPacket can judge the whole payload before it changes anything. The
// result names the first check that failed.
PlayerBattleInfo::PacketResult PlayerBattleInfo::checkPacket(const VersusPayload& payload) {
    if (payload.characterId < 0 || payload.characterId >= kCharacterIdLimit) {
        return PacketResult::CharacterOutOfRange;
    }
    // Written so that a NaN fails every comparison.
    const bool hpValid = std::isfinite(payload.maxHp) && payload.maxHp > 0.0f && payload.hp > 0.0f &&
                         payload.hp <= payload.maxHp;
    if (!hpValid) return PacketResult::HitPointsInvalid;
    if (!std::all_of(std::begin(payload.recordStats), std::end(payload.recordStats), finitePair) ||
        !std::all_of(std::begin(payload.secondEffectValues), std::end(payload.secondEffectValues),
                     finitePair)) {
        return PacketResult::StatsNotFinite;
    }
    if (!std::all_of(std::begin(payload.skills), std::end(payload.skills), knownSkill)) {
        return PacketResult::SkillInvalid;
    }
    return PacketResult::Applied;
}

PlayerBattleInfo::PacketResult PlayerBattleInfo::applyPacket(const void* data, size_t size) {
    if (data == nullptr || size < sizeof(VersusPayload)) return PacketResult::TooShort;
    VersusPayload payload;
    std::memcpy(&payload, data, sizeof(payload));
    const PacketResult result = checkPacket(payload);
    // A refused payload leaves the object exactly as it was, skills and seed included.
    if (result != PacketResult::Applied) return result;

    characterId = payload.characterId;
    modelVariant = payload.modelVariant;
    attribute = static_cast<int8_t>(payload.attribute & 0xFF);
    recordType = payload.recordType;
    buffValue = payload.buffValue;
    hp = payload.hp;
    maxHp = payload.maxHp;
    randomSeed = payload.randomSeed;
    specialDamageBonus = payload.specialDamageBonus;
    teamValue = payload.teamValue;
    skillSlotCount = std::clamp(payload.skillSlotCount, kMinSkillSlots, kMaxSkillSlots);
    std::copy(std::begin(payload.recordStats), std::end(payload.recordStats), recordStats.begin());
    std::copy(std::begin(payload.secondEffectValues), std::end(payload.secondEffectValues),
              secondEffectValues.begin());
    for (int i = 0; i < kSkillCount; ++i) skills[i] = SkillInfo::fromRecord(payload.skills[i]);
    std::copy(std::begin(payload.customizeItems), std::end(payload.customizeItems), customizeItems.begin());
    queryInterface_->rebuildSkillList(skills.data(), kSkillCount);
    return PacketResult::Applied;
}

SkillDeck PlayerBattleInfo::dealDeck(int32_t seed) const {
    SkillDeck deck = skills;
    const int count = dealtSkillCount(deck);
    if (!shuffleFlag || count < 2) return deck;
    // A fresh generator makes the order depend on the seed and the skills alone, not on what else
    // has been drawn, so both devices deal the same deck.
    RandomGenerator generator(seed);
    for (int i = 0; i + 1 < count; ++i) {
        // Picks from the entries not yet placed, so only the first count entries ever move. With
        // three skills A B C and draws of 2 and then 0, the first step gives C B A and the second
        // changes nothing.
        const uint32_t j = drawUpTo(generator, static_cast<uint32_t>(count - 1 - i));
        if (j != 0) std::swap(deck[i], deck[i + j]);
    }
    return deck;
}

SkillDeck PlayerBattleInfo::deckForFighter() const {
    SkillDeck deck = dealDeck(randomSeed);
    // Works on the dealt copy. Were the modifiers applied to skills itself, they would pile up
    // with each deal and go out in buildPacket.
    for (SkillInfo& skill : deck) skill.applyCostModifiers(recordStats);
    return deck;
}

SkillDeck PlayerBattleInfo::dealForRound() {
    RandomGenerator generator(randomSeed);
    // The new seed is stored, so each call deals from the next one in the chain. Two devices stay
    // in step only if they start from one seed and call this equally often. The costs come back
    // unmodified, unlike those from deckForFighter.
    randomSeed = generator.next();
    return dealDeck(randomSeed);
}

PlayerBattleInfo::InputPlan PlayerBattleInfo::planInput(int32_t playerIndex,
                                                        const CpuAIDataResource* cpuData) const {
    using Source = InputPlan::Source;
    // Only decides and makes no objects. A delay or playerControlled left negative means the later
    // steps do not touch that setting.
    InputPlan plan;
    switch (inputKind) {
        case kInputHost:
        case kInputHostAlt:
            plan.source = Source::Host;
            plan.hostPlayer = playerIndex;
            plan.playerControlled = 1;
            break;
        case kInputCpu:
        case kInputCpuAlt:
            plan.playerControlled = 0;
            if (cpuManagementGroup == kNoCpuGroup) {
                plan.source = Source::Host;
                // Without a group the host's input for player 1 drives the fighter, whatever
                // playerIndex is, though it does not count as player controlled.
                plan.hostPlayer = 1;
                break;
            }
            plan.hostPlayer = playerIndex;
            plan.cpuManagementGroup = cpuManagementGroup;
            plan.cpuActionSet = cpuActionSet;
            // Both the group and the action set must be found; missing data counts as not found
            // and falls through to the random input.
            if (cpuData != nullptr && !cpuData->findByManagementGroup(cpuManagementGroup).empty() &&
                !cpuData->findByActionSet(cpuActionSet).empty()) {
                plan.source = Source::Cpu;
                break;
            }
            debugTrace(kCpuNotFoundTrace, cpuManagementGroup, cpuActionSet);
            plan.source = Source::Random;
            // Group 0 still gets the random input object, but switched off.
            plan.randomEnabled = cpuManagementGroup != 0;
            break;
        case kInputVersusSender:
            plan.source = Source::VersusSender;
            plan.hostPlayer = 0;  // the local touch input
            // The host's input runs without delay here, as the lag is put on the fighter in the
            // next line.
            plan.hostInputDelay = 0;
            plan.fighterInputDelay = kVersusInputDelay;
            plan.playerControlled = 1;
            break;
        case kInputVersusReceiver:
            plan.source = Source::VersusReceiver;
            plan.fighterInputDelay = kVersusInputDelay;
            plan.playerControlled = 1;
            break;
        default:
            break;
    }
    return plan;
}

std::shared_ptr<BattleCore::CharacterInput> PlayerBattleInfo::createInput(const InputPlan& plan,
                                                                          BattleCoreExtInterface* host,
                                                                          PlayerCharacter* fighter) {
    using Source = InputPlan::Source;
    if (plan.source == Source::None) return nullptr;
    // The receiver takes nothing from the host, so it is made before the host is asked for an
    // input.
    if (plan.source == Source::VersusReceiver) return std::make_shared<NetworkPlayerInputReceiver>();

    // May stay null without a host. Source::Host then returns null, and the other sources pass the
    // null on to the input they make.
    std::shared_ptr<BattleCore::CharacterInput> hostInput =
        host ? host->getCharacterInput(plan.hostPlayer) : nullptr;
    // Changes the host's own input object, not a copy of it.
    if (hostInput && plan.hostInputDelay >= 0) hostInput->setDelay(plan.hostInputDelay);
    switch (plan.source) {
        case Source::Host:
            return hostInput;
        case Source::Cpu:
            return std::make_shared<CpuPlayerInput>(CPU_PLAYER_INPUT_CREATE_DESC{
                plan.cpuManagementGroup, plan.cpuActionSet, fighter, std::move(hostInput)});
        case Source::Random: {
            auto input = std::make_shared<RandomPlayerInput>(std::move(hostInput));
            input->setEnabled(plan.randomEnabled);
            return input;
        }
        case Source::VersusSender:
            return std::make_shared<NetworkPlayerInputSender>(std::move(hostInput));
        default:
            return nullptr;
    }
}

bool PlayerBattleInfo::loadCharacterResources() {
    // An id of -1 stands for no character, here and in createCharacter.
    if (characterId == -1) return false;
    return characterResources.load(characterId, modelVariant, customizeItems);
}

bool PlayerBattleInfo::isLoaded() {
    if (!characterResources.isLoaded()) return false;
    CommonResourceSet* common = CommonResourceSet::getInstance();
    // With no common set in existence there is nothing to wait for, so the character's own
    // resources decide.
    return common == nullptr || common->checkLoadComplete();
}

void PlayerBattleInfo::releaseResources() {
    characterResources.release();
}

std::shared_ptr<PlayerCharacter> PlayerBattleInfo::createCharacter(int32_t playerIndex) {
    if (characterId == -1 || !isLoaded()) return nullptr;
    auto fighter = std::make_shared<PlayerCharacter>(playerIndex);
    if (!fighter->bindResources(characterResources)) return nullptr;

    fighter->maxHp = maxHp;
    // The host's record is not range checked, so hp may exceed maxHp here: 1200 of 1000 starts at
    // 1000. startHp takes the capped value.
    fighter->hp = std::min(hp, maxHp);
    fighter->startHp = fighter->hp;
    fighter->barrier = 0.0f;
    // The same seed that orders the deck, so the fighter's later draws match on both devices too.
    fighter->random.seed(randomSeed);
    fighter->attribute = static_cast<uint8_t>(attribute);
    fighter->recordType = recordType;
    fighter->specialDamageBonus = specialDamageBonus;
    fighter->skillSlotCount = skillSlotCount;
    fighter->fixedHand = fixedHand;
    fighter->refillHp = refillHp ? 1 : 0;
    // The fighter gets pointers into this object, not copies: it must not use them after this
    // object is gone, and a later applySetup or applyPacket changes what it reads.
    fighter->recordStats = &recordStats;
    fighter->secondEffectValues = &secondEffectValues;
    fighter->specialGaugeMax = recordType >= kSpecialGaugeRecordType ? kSpecialGaugeMax : kNoSpecialGauge;
    fighter->setDeck(deckForFighter());
    // Reads fighter->attribute, so it has to follow the assignment above.
    fighter->buffs.add(buffValue, fighter->attribute);
    queryInterface_->setFighter(fighter);

    const CommonResourceSet* common = CommonResourceSet::getInstance();
    const InputPlan plan = planInput(playerIndex, common ? common->cpuAiData.get() : nullptr);
    // Comes after the fighter's values are set, since a CPU input is given the fighter itself. The
    // delay follows, once the input is in place.
    fighter->setInput(createInput(plan, BattleCoreExtInterface::current(), fighter.get()));
    if (plan.fighterInputDelay >= 0) fighter->setInputDelay(plan.fighterInputDelay);
    if (plan.playerControlled >= 0) fighter->playerControlled = static_cast<uint8_t>(plan.playerControlled);
    return fighter;
}
