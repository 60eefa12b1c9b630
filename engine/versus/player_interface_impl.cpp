/*
 * Answers the host's queries about one player by turning engine state into plain values and flat
 * records. The answers come from three places: the player's record, which can answer before a
 * fighter exists; the character model, reached through model(); and the fighter, locked afresh for
 * the length of a query. Records built here go into member buffers that later queries reuse, so a
 * card's record also carries its combination hint from one query to the next. The CPU calls go the
 * other way and act on the fighter's input object.
 */
#include "versus/player_interface_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "fighter/character_resource_set.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "fighter/skill_info.h"
#include "presentation/anim/anim_math.h"
#include "presentation/chara_model_controller.h"
#include "versus/cpu_player_input.h"
#include "versus/player_battle_info.h"
#include "versus/random_player_input.h"

namespace {

using SkillSlot = PlayerCharacter::SkillSlot;

// Status bits that hold the combination hint where it was.
constexpr uint32_t kHintHoldBits[] = {28, 29, 31};
constexpr int32_t kNoHint = -1;
// The status ids the remaining special time reads: the opponent's bit, own ints and bits.
constexpr uint32_t kOpponentSpecialBit = 0;
constexpr uint32_t kSpecialRunning = 0x2003;
constexpr uint32_t kSpecialFramesF = 0x2000;
constexpr uint32_t kSpecialFramesG = 0x2002;
constexpr uint32_t kSpecialBitFar = 28;
constexpr uint32_t kSpecialBitNear = 31;

// The rank of a card category in the special: 2, 3 and 1 in that order; -1 for any other.
int specialRank(uint8_t category) {
    switch (category) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 1:
            return 2;
        default:
            return -1;
    }
}

// The frames left of a running special, from the fighter's root motion state: with A its frame, D
// its max frame and F, G the int statuses 0x2000 and 0x2002, max(D - F - A, 0) once A reaches
// D - F - G; 0 when no special runs for a card of this rank. The record carries it as a float.
float remainingSpecialFrames(const PlayerCharacter& fighter, int rank) {
    const PlayerStatus* own = fighter.getStatus();
    const PlayerStatus* opponent = fighter.opponent ? fighter.opponent->getStatus() : nullptr;
    // Both fighters must exist, and the special shows on the opponent's status bit 0, not on the
    // fighter's own; the own statuses below only tell which cards it concerns.
    if (!own || !opponent || !opponent->checkStatus(kOpponentSpecialBit)) return 0.0f;
    if (own->getInt2(kSpecialRunning) == 0) return 0.0f;
    // Bit 28 counts for rank 2 alone, bit 31 for ranks 1 and 2. Rank 0 (category 2) and rank -1
    // pass neither test, so such a card gets 0 whatever the motion does.
    if (!((rank > 1 && own->checkStatus(kSpecialBitFar)) || (rank > 0 && own->checkStatus(kSpecialBitNear))))
        return 0.0f;
    const std::shared_ptr<CharacterMotHead::State> root =
        fighter.motHead ? fighter.motHead->getCurrentState() : nullptr;
    if (!root) return 0.0f;
    const float a = root->frame;
    const float d = root->maxFrame;
    const auto f = static_cast<float>(own->getInt2(kSpecialFramesF));
    const auto g = static_cast<float>(own->getInt2(kSpecialFramesG));
    // With D = 60, F = 10 and G = 20 the window opens at frame 30. Frame 29 gives 0, frame 30
    // gives 20 (G itself), frame 35 gives 15, and from frame 50 on the result stays 0.
    if (!(a >= d - f - g)) return 0.0f;
    return std::max(d - f - a, 0.0f);
}

// The slots of the hand the fighter plays with.
size_t playedSlots(const PlayerCharacter& fighter) {
    // A negative count is raised to 0 before the cast; as a size_t it would become huge and the
    // whole hand would count as played.
    return std::min(fighter.hand.size(), static_cast<size_t>(std::max(fighter.skillSlotCount, 0)));
}

void setVector(float (&to)[4], float x, float y, float z, float w) {
    to[0] = x;
    to[1] = y;
    to[2] = z;
    to[3] = w;
}

}  // namespace

PlayerInterfaceImpl::PlayerInterfaceImpl(const PlayerBattleInfo* owner, const CharacterResourceSet* resources)
    : owner_(owner), resources_(resources) {
    // One byte per status bit, sized once here. getStatusFlags refills the bytes in place, so the
    // address it returns does not change between calls.
    if (PlayerStatus::kBitCount != 0) statusBytes_.resize(PlayerStatus::kBitCount);
    // The host reads the hand while the round runs: the records' storage is taken here.
    skills_.reserve(PlayerCharacter::kMaxSkillSlots);
}

PlayerInterfaceImpl::~PlayerInterfaceImpl() = default;

void PlayerInterfaceImpl::rebuildSkillList(const SkillInfo* skills, int count) {
    // Cleared before the arguments are checked, so a call without skills empties the list instead
    // of keeping the old deck. Pointers handed out by getSkillList do not survive a rebuild.
    skillList_.clear();
    if (!skills || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        SkillRecord record{};
        record.Id = skills[i].id;
        record.Cost = skills[i].cost;
        skillList_.push_back(record);
    }
}

std::shared_ptr<PlayerCharacter> PlayerInterfaceImpl::fighterOrForget() {
    std::shared_ptr<PlayerCharacter> locked = fighter_.lock();
    // An expired weak pointer still holds the fighter's control block; the reset lets that memory
    // go. The caller gets a shared pointer, so the fighter cannot be destroyed in the middle of a
    // query.
    if (!locked) fighter_.reset();
    return locked;
}

CharaModelController* PlayerInterfaceImpl::model() const {
    // Character id -1 means the record names no character, so the resource set is not consulted.
    // The model pointer itself may also be null, and the callers check for that.
    if (!owner_ || owner_->characterId == -1 || !resources_) return nullptr;
    return resources_->model.get();
}

const void* PlayerInterfaceImpl::getModelBoneMatrices(int* count) {
    const CharaModelController* controller = model();
    if (!controller) {
        if (count) *count = 0;
        return nullptr;
    }
    return controller->getBoneMatrices(count);
}

PlayerInterfaceImpl::BoneTransform PlayerInterfaceImpl::toTransform(const float (&matrix)[4][4]) {
    namespace lanes = kvAnimation::lanes;
    using lanes::Row;
    BoneTransform out{};
    // Row 3 of the matrix holds the translation; rows 0 to 2 are the bone's axes, and their
    // lengths are the scale.
    setVector(out.Position, matrix[3][0], matrix[3][1], matrix[3][2], 0.0f);
    // The three row lengths in lanes 0-2, each lane summing its row's squares x, y, z left to right as
    // the scalar length does; the quotients below lane by lane as well: the same bits.
    const Row r0 = lanes::load(matrix[0]), r1 = lanes::load(matrix[1]), r2 = lanes::load(matrix[2]);
    const Row s0 = r0 * r0, s1 = r1 * r1, s2 = r2 * r2;
    // Shuffle indices 0-3 pick from the first operand and 4-7 from the second. The two steps
    // transpose the squares, so xs holds the x squares of rows 0, 1 and 2, and ys and zs likewise;
    // lane 3 repeats row 2 and is not used. Rows (3, 4, 0), (0, 2, 0) and (0, 0, 1) give xs 9, 0,
    // 0, ys 16, 4, 0 and zs 0, 0, 1, hence the lengths 5, 2, 1.
    const Row low = lanes::shuffle<0, 4, 1, 5>(s0, s1), high = lanes::shuffle<2, 6, 3, 7>(s0, s1);
    const Row xs = lanes::shuffle<0, 1, 4, 4>(low, s2), ys = lanes::shuffle<2, 3, 5, 5>(low, s2),
              zs = lanes::shuffle<0, 1, 6, 6>(high, s2);
    const Row scale = lanes::sqrt((xs + ys) + zs);
    setVector(out.Scale, scale[0], scale[1], scale[2], 0.0f);
    // With all three axes collapsed there is no direction to recover, so the identity quaternion
    // is reported. A single collapsed axis goes on to the division below.
    if (scale[0] == 0.0f && scale[1] == 0.0f && scale[2] == 0.0f) {
        setVector(out.Rotation, 0.0f, 0.0f, 0.0f, 1.0f);
        return out;
    }
    // A row without length stays as it is rather than becoming NaN. Only the 3 x 3 part is read.
    const Row divisor = lanes::select(scale != Row{}, scale, Row{1.0f, 1.0f, 1.0f, 1.0f});
    kvAnimation::vgMatrix44 rotation;
    // Dividing each axis by its length takes the scale out, since the quaternion conversion
    // expects a pure rotation.
    lanes::store(rotation.m[0], r0 / lanes::broadcast<0>(divisor));
    lanes::store(rotation.m[1], r1 / lanes::broadcast<1>(divisor));
    lanes::store(rotation.m[2], r2 / lanes::broadcast<2>(divisor));
    kvAnimation::vgQuaternion quaternion;
    kvAnimation::matrixToQuaternion(&quaternion, &rotation);
    setVector(out.Rotation, quaternion.x, quaternion.y, quaternion.z, quaternion.w);
    return out;
}

const void* PlayerInterfaceImpl::getBoneTransforms(int* count) {
    int matrixCount = 0;
    const CharaModelController* controller = model();
    const kvAnimation::vgMatrix44* matrices =
        controller ? controller->getBoneMatrices(&matrixCount) : nullptr;
    // A null matrix pointer and a count of 0 are treated alike: the host gets null and a count of
    // 0, and the transforms of the last good call stay in the buffer.
    if (!matrices || matrixCount <= 0) {
        if (count) *count = 0;
        return nullptr;
    }
    // The buffer follows the model's bone count. Growing it can move the storage, so a pointer
    // from an earlier call must not be kept across this one.
    transforms_.resize(static_cast<size_t>(matrixCount));
    for (int i = 0; i < matrixCount; ++i) transforms_[static_cast<size_t>(i)] = toTransform(matrices[i].m);
    if (count) *count = matrixCount;
    return transforms_.data();
}

int PlayerInterfaceImpl::getBoneMap(int* buffer, int capacity) {
    const CharaModelController* controller = model();
    return controller ? controller->getBoneMap(buffer, capacity) : 0;
}

const char* PlayerInterfaceImpl::getBoneName(int index) {
    CharaModelController* controller = model();
    return controller ? controller->getBoneName(index) : nullptr;
}

bool PlayerInterfaceImpl::getPosition(float* xyz) {
    const std::shared_ptr<PlayerCharacter> fighter = fighterOrForget();
    // On false the three floats are left as the caller had them.
    if (!fighter) return false;
    xyz[0] = fighter->position.x;
    xyz[1] = fighter->position.y;
    xyz[2] = fighter->position.z;
    return true;
}

float PlayerInterfaceImpl::getHp() {
    const std::shared_ptr<PlayerCharacter> fighter = fighterOrForget();
    // The barrier is added on top of the hit points, so 400 HP with a barrier of 30 reads as 430
    // and can exceed what getMaxHp answers.
    return fighter ? fighter->hp + fighter->barrier : 0.0f;
}

float PlayerInterfaceImpl::getMaxHp() {
    // Read from the record rather than the fighter, so the maximum is known before the fighter is
    // created and after it is gone.
    return owner_ ? owner_->maxHp : 0.0f;
}

int PlayerInterfaceImpl::getRecordType() {
    return owner_ ? owner_->recordType : 0;
}

// Fills the record in stages: the card's own values first, then the hint and the remaining time,
// with an early exit for each case that has no hint to work out. The slot must lie inside the
// hand; getSkillInfo checks that before calling.
void PlayerInterfaceImpl::fillSkillRecord(const PlayerCharacter& fighter, int slot,
                                          SkillRecord& record) const {
    const SkillSlot& held = fighter.hand[static_cast<size_t>(slot)];
    const SkillInfo& skill = held.skill;
    record.Id = skill.id;
    // Charge beyond the cost is hidden: cost 100 with 130 gathered reads as 100.
    record.Charge = std::min(skill.cost, held.charge);
    record.Cost = skill.cost;
    record.Kind = static_cast<int8_t>(skill.category);
    record.Flag = static_cast<int8_t>(skill.hostByteB);

    if (!held.isReady()) {
        record.State = kNoHint;
        record.Remaining = 0;
        return;
    }
    // A ready card of category 0 takes no part in the combination. It gets 0 rather than -1, which
    // tells it apart from a card that is not ready.
    if (skill.category == 0) {
        record.State = 0;
        record.Remaining = 0;
        return;
    }

    const float remainingTime = remainingSpecialFrames(fighter, specialRank(skill.category));

    const PlayerStatus& own = *fighter.getStatus();
    // While one of these bits is set, State is deliberately not written: the record lives in
    // skills_, so the hint of the last query stays on display. Clearing the record before filling
    // it would lose that hint.
    if (std::any_of(std::begin(kHintHoldBits), std::end(kHintHoldBits),
                    [&](uint32_t bit) { return own.checkStatus(bit); })) {
        record.Remaining = remainingTime;
        return;
    }

    // Which of categories 1 to 3 are ready in the hand, and whether this slot is the oldest card of
    // its category among the ready ones.
    bool present[4] = {};
    bool oldest = true;
    const size_t slots = playedSlots(fighter);
    for (size_t i = 0; i < slots; ++i) {
        const SkillSlot& other = fighter.hand[i];
        if (!other.isReady()) continue;
        if (other.skill.category >= 1 && other.skill.category <= 3) present[other.skill.category] = true;
        // A lower deckIndex means an older card. With ready cards of one category at deck indices
        // 4 and 7, only the one at 4 keeps the hint. The strict comparison lets the slot meet
        // itself in the loop without ruling itself out.
        if (other.skill.category == skill.category && other.deckIndex < held.deckIndex) oldest = false;
    }
    const int p1 = present[1] ? 1 : 0;
    const int p2 = present[2] ? 1 : 0;
    const int p3 = present[3] ? 1 : 0;
    // A combination needs ready cards of at least two different categories; two cards of the same
    // one count once.
    if (p1 + p2 + p3 < 2 || !oldest) {
        record.State = kNoHint;
        record.Remaining = 0;
        return;
    }
    // The hint is the card's place in the order 2, 3, 1, counting only the categories that are
    // present. With all three, category 2 gets 1, category 3 gets 2 and category 1 gets 3; with
    // only 3 and 1 ready they get 1 and 2.
    switch (skill.category) {
        case 2:
            record.State = p2;
            break;
        case 3:
            record.State = p2 + p3;
            break;
        case 1:
            record.State = p2 + p3 + p1;
            break;
        default:
            break;
    }
    record.Remaining = remainingTime;
}

const void* PlayerInterfaceImpl::getSkillInfo(int slot) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    if (!fighter || slot < 0 || slot >= fighter->skillSlotCount) return nullptr;
    // Grows but never shrinks, so the hints of the other slots survive. Up to kMaxSkillSlots the
    // storage reserved in the constructor suffices and records already handed out do not move.
    if (skills_.size() < static_cast<size_t>(fighter->skillSlotCount))
        skills_.resize(static_cast<size_t>(fighter->skillSlotCount));
    // The hand may hold fewer slots than the count promises, so the index is checked against it as
    // well. An empty slot answers null.
    if (static_cast<size_t>(slot) >= fighter->hand.size() ||
        fighter->hand[static_cast<size_t>(slot)].isEmpty())
        return nullptr;
    SkillRecord& record = skills_[static_cast<size_t>(slot)];
    fillSkillRecord(*fighter, slot, record);
    return &record;
}

int PlayerInterfaceImpl::getSkillCount() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->skillSlotCount : 0;
}

// CPU control and its queries reach the fighter's input only when it is of the kind they address.
namespace {

// The fighter's input as the kind the CPU queries and controls address; null for another kind.
template <class Input>
Input* inputOfType(const PlayerCharacter* fighter, int32_t inputType) {
    // The reported type and the dynamic cast must both agree before an input is handed out. The
    // result is a plain pointer into the fighter, so the caller has to keep its shared pointer
    // while using it.
    if (!fighter || !fighter->input || fighter->input->getInputType() != inputType) return nullptr;
    return dynamic_cast<Input*>(fighter->input.get());
}

CpuPlayerInput* cpuInput(const PlayerCharacter* fighter) {
    return inputOfType<CpuPlayerInput>(fighter, BattleCore::CharacterInput::kTypeCpu);
}

}  // namespace

void PlayerInterfaceImpl::setCpuControl(int on) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    if (CpuPlayerInput* cpu = cpuInput(fighter.get())) {
        // Only the value 1 switches control on; any other number switches it off.
        cpu->setCpuControl(on == 1);
    } else if (auto* random = inputOfType<RandomPlayerInput>(fighter.get(), BattleCore::CharacterInput::kTypeRandom)) {
        // A random input that is switched off passes on the keys of the host input it wraps, if it
        // has one.
        random->setEnabled(on == 1);
    }
}

void PlayerInterfaceImpl::changeCpuAi(int managementGroup, int actionSet) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    if (CpuPlayerInput* cpu = cpuInput(fighter.get())) cpu->changeCpuAi(managementGroup, actionSet);
}

int PlayerInterfaceImpl::getCpuActionId() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    const CpuPlayerInput* cpu = cpuInput(fighter.get());
    // -1 stands for both no fighter and a fighter whose input is not a CPU input, as in the two
    // queries that follow.
    return cpu ? cpu->getActionId() : -1;
}

int PlayerInterfaceImpl::getCpuCommandId() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    const CpuPlayerInput* cpu = cpuInput(fighter.get());
    return cpu ? cpu->getCommandId() : -1;
}

int PlayerInterfaceImpl::getCpuConditionId() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    const CpuPlayerInput* cpu = cpuInput(fighter.get());
    return cpu ? cpu->getConditionId() : -1;
}

int PlayerInterfaceImpl::isCpuBusy() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    const CpuPlayerInput* cpu = cpuInput(fighter.get());
    return cpu && cpu->isBusy() ? 1 : 0;
}

int PlayerInterfaceImpl::getSkillCategory(int slot) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    if (!fighter || slot < 0 || static_cast<size_t>(slot) >= playedSlots(*fighter)) return -1;
    const SkillSlot& held = fighter->hand[static_cast<size_t>(slot)];
    // Only a ready card reveals its category. A result of 0 is therefore a ready card of category
    // 0, while -1 covers a slot out of range and a card not yet ready.
    return held.isReady() ? held.skill.category : -1;
}

bool PlayerInterfaceImpl::isModelVisible() {
    const CharaModelController* controller = model();
    return controller && controller->visible != 0;
}

int PlayerInterfaceImpl::getSurgeGauge() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->specialGauge : 0;
}

int PlayerInterfaceImpl::getSurgeGaugeMax() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    // Without a fighter the maximum is -1 while the gauge itself reads 0, so the maximum is the
    // one that shows whether a fighter exists.
    return fighter ? fighter->specialGaugeMax : -1;
}

int PlayerInterfaceImpl::getOpponentComboCount() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    // The count is kept on the opponent's fighter, so both fighters must exist for an answer other
    // than the default.
    return fighter && fighter->opponent ? fighter->opponent->comboCount : 0;
}

int PlayerInterfaceImpl::getOpponentComboHits() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter && fighter->opponent ? fighter->opponent->comboHits : 0;
}

int PlayerInterfaceImpl::getOpponentSkillHits() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter && fighter->opponent ? fighter->opponent->skillHits : 0;
}

int PlayerInterfaceImpl::getCharacterId() {
    return owner_ ? owner_->characterId : -1;
}

int PlayerInterfaceImpl::getTeamValue() {
    return owner_ ? owner_->teamValue : 0;
}

const void* PlayerInterfaceImpl::getSkillList(int* count) {
    // Needs no fighter: the list is the one last built by rebuildSkillList. An empty list gives
    // null with a count of 0.
    if (count) *count = static_cast<int>(skillList_.size());
    return skillList_.empty() ? nullptr : skillList_.data();
}

const int* PlayerInterfaceImpl::getIntList(int* count) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    // Without a fighter the count is not written, so the caller has to go by the null result.
    // Otherwise the pointer leads into the fighter's own list, not into a copy.
    if (!fighter) return nullptr;
    if (count) *count = static_cast<int>(fighter->intList.size());
    return fighter->intList.empty() ? nullptr : fighter->intList.data();
}

bool PlayerInterfaceImpl::isSurgeBlowReady() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter && fighter->specialReady != 0 && fighter->specialEnabled != 0;
}

float PlayerInterfaceImpl::getMotionValue() {
    const std::shared_ptr<PlayerCharacter> fighter = fighterOrForget();
    return fighter ? fighter->turnTracker.distanceToLook : 0.0f;
}

float PlayerInterfaceImpl::getWallDistance() {
    const std::shared_ptr<PlayerCharacter> fighter = fighterOrForget();
    if (!fighter) return 0.0f;
    // Player 0 is measured against the wall at -17 and any other player against the one at +17. At
    // x = -5 player 0 is 12 away, while another player at the same place is 22 away.
    const float wall = fighter->playerIndex == 0 ? -kWallDistance : kWallDistance;
    return std::fabs(wall - fighter->basePosition.x);
}

const uint8_t* PlayerInterfaceImpl::getStatusFlags(int* count) {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    if (!fighter || statusBytes_.empty()) {
        if (count) *count = 0;
        return nullptr;
    }
    const PlayerStatus& status = *fighter->getStatus();
    // The bits are expanded to one byte each, 0 or 1, with the status id as the index.
    for (size_t bit = 0; bit < statusBytes_.size(); ++bit)
        statusBytes_[bit] = status.checkStatus(static_cast<uint32_t>(bit)) ? 1 : 0;
    if (count) *count = static_cast<int>(statusBytes_.size());
    return statusBytes_.data();
}

int PlayerInterfaceImpl::getRecoveryFrames() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->recoveryFrames : 0;
}

int PlayerInterfaceImpl::getFrameAdvantage() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->frameAdvantage : 0;
}

void PlayerInterfaceImpl::getModelBounds(void* record16) {
    if (!record16) return;
    const CharaModelController* controller = model();
    if (!controller) {
        // The destination must have room for the whole bounds array. Without a model the same
        // number of bytes is zeroed, so the caller never reads stale bounds.
        std::memset(record16, 0, sizeof(CharaModelController::bounds));
        return;
    }
    std::memcpy(record16, controller->bounds.data(), sizeof controller->bounds);
}

bool PlayerInterfaceImpl::isModelFlag2() {
    const CharaModelController* controller = model();
    return controller && controller->flag2 != 0;
}

int PlayerInterfaceImpl::getRoundsWon() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->roundsWon : 0;
}

int PlayerInterfaceImpl::getRoundsToWin() {
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->roundsToWin : 0;
}

// The record lives in the fighter's buff controller, one per slot, so each player has its own.
const void* PlayerInterfaceImpl::getBuffInfo(int slot) {
    // The pointer returned is the buff controller's own Info, which the host reads as a
    // BuffRecord; the two must keep the same size, and a field added to one has to be added to the
    // other.
    static_assert(sizeof(BuffRecord) == sizeof(BuffController::Info));
    const std::shared_ptr<PlayerCharacter> fighter = this->fighter();
    return fighter ? fighter->buffs.describe(slot) : nullptr;
}
