#include "fighter/player_character.h"

#include <algorithm>
#include <cmath>

#include "core/game_parameter_manager.h"
#include "core/resource/common_resource_set.h"
#include "core/resource/event_sequence_data_resource.h"
#include "core/resource/resource_list.h"
#include "core/resource/type_codes.h"
#include "fighter/character_id_text.h"
#include "presentation/animation_component.h"
#include "presentation/chara_model_controller.h"
#include "presentation/event_sequence_player.h"
#include "presentation/item_model_controller.h"
#include "presentation/voice_controller.h"
#include "versus/character_input.h"

namespace {

using Vector = BattleCore::Vector;

constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

// Into [-0.5, 0.5): the whole turns go, then one more when the rest is half a turn or more.
float wrapTurn(float turns) {
    float rest = turns - std::trunc(turns);
    if (rest < -0.5f) rest += 1.0f;
    if (rest >= 0.5f) rest -= 1.0f;
    return rest;
}

void addTo(Vector& point, const Vector& offset) {
    point.x += offset.x;
    point.y += offset.y;
    point.z += offset.z;
    point.w = 1.0f;
}

// The bones a skeleton names differently depending on whether it is rooted at "CENTER_RT".
struct SkeletonBoneNames {
    const char* root;
    const char* move;
    const char* throwBone;
    const char* centre;
    const char* neck;
};
constexpr SkeletonBoneNames kCentreRootedBones{"CENTER_RT", "CENTER_RT", "THROW_NULL", "CENTER_RT", "Neck"};
constexpr SkeletonBoneNames kPositionRootedBones{"POSITION", "POSITION", "BASE", "KOSHI_jnt", "KUBI"};
constexpr const char* kWeaponBone01 = "weapon01";
constexpr const char* kWeaponBone09 = "weapon09";

// The motion list and the model's list as one group, each part added once it has been requested.
vesk::ResourceList makeListGroup(const CharacterResourceSet& set) {
    auto group = std::make_shared<vesk::ResourceListData>();
    group->setState(vesk::ResourceListData::kCombined);
    const vesk::ResourceList* parts[] = {set.motionList.get(),
                                         set.model ? &set.model->resourceList() : nullptr};
    for (const vesk::ResourceList* part : parts) {
        if (part && part->data() && part->GetState() != vesk::ResourceList::kNone)
            group->lists.push_back(part->data());
    }
    return vesk::ResourceList(std::move(group));
}

}  // namespace

Character::~Character() = default;

PlayerCharacter::PlayerCharacter(int32_t index) : playerIndex(index) {
    status = std::make_unique<PlayerStatus>();
    animation =
        std::make_shared<external_component::CAnimationComponent>(kAnimationsPerLayer, kAnimationLayers);
    deck.reserve(kDeckCapacity);
    hand.reserve(kHandCapacity);
    intList.reserve(kIntListCapacity);
    skillSlotCount = kDefaultSkillSlots;
    resetMotion();
}

PlayerCharacter::~PlayerCharacter() {
    releaseResources();
}

void PlayerCharacter::setPosition(const Vector& value) {
    bodyPosition = value;
    basePosition = value;
    position = value;
}

void PlayerCharacter::setRotation(const Vector& value) {
    const float yaw = value.y;
    const float oldYaw = rotation.y;
    rotation = value;
    rotation.y = yaw - (motionYaw - oldYaw);
    motionYaw = yaw;
    turnTracker.yaws[0] = yaw;
    turnTracker.yaws[2] = yaw;
    turnTracker.yaws[1] = yaw + wrapTurn(turnTracker.yaws[1] - yaw);
}

bool PlayerCharacter::isResourceLoaded() {
    return resources.isLoaded();
}

size_t PlayerCharacter::handSize() const {
    return static_cast<size_t>(std::clamp(skillSlotCount, 0, kMaxSkillSlots));
}

// The motion step, the pose output and the pre-update counters join these slots with the motion
// script; until then a fighter stays as it was placed.
void PlayerCharacter::update(float /*timeScale*/) {}

void PlayerCharacter::outputPose() {}

const PlayerCharacter::Matrix* PlayerCharacter::getBoneMatrices() const {
    return animation ? animation->getOutputMatrices() : nullptr;
}

void PlayerCharacter::preUpdate(float /*timeScale*/) {}

void PlayerCharacter::postUpdate() {
    if (!isResourceLoaded()) return;
    clearReceivedHits();
    landRequest = 0;
    pushBack = 0.0f;
    noDamageHit = 0;
}

PlayerCharacter::Vector PlayerCharacter::applyPushBack(bool apply) {
    if (!apply || !(pushBack > 0.0f) || !isLoadedAndActive()) return kOrigin;
    const float angle = facing * kTurn;
    const Vector offset{-pushBack * std::sin(angle), 0.0f, -pushBack * std::cos(angle), 1.0f};
    translate(offset);
    return offset;
}

// The attack objects and the hit reactions join these slots with the attack manager.
void PlayerCharacter::updateAttacks() {}

void PlayerCharacter::classifyHits(bool /*classify*/) {
    resetComboHits = 0;
    clearReceivedHits();
}

void PlayerCharacter::resolveHits() {}

void PlayerCharacter::setInput(BattleCore::CharacterInput* source) {
    if (!source) {
        input.reset();
        return;
    }
    input = std::shared_ptr<BattleCore::CharacterInput>(source, [](BattleCore::CharacterInput*) {});
}

void PlayerCharacter::setInput(std::shared_ptr<BattleCore::CharacterInput> source) {
    input = std::move(source);
}

void PlayerCharacter::setInputDelay(int32_t frames) {
    if (input) input->setDelay(frames);
}

void PlayerCharacter::resetMotion() {
    characterId = -1;
    hp = startHp;
    barrier = 0.0f;
    frameCount = 0.0f;
    scaledFrameCount = 0.0f;
    scaledTime = 0.0f;
    speedRate = 1.0f;
    pendingDamage = 0.0f;
    intList.clear();

    basePosition = kOrigin;
    anchorPosition = kOrigin;
    velocity = kOrigin;
    centrePosition = {};
    motionYaw = 0.0f;
    facing = 0.0f;
    opponent = nullptr;

    turnTracker = TurnTracker{};

    deck.clear();
    hand.resize(handSize());
    timeCardPoints = 0;

    comboCount = 0;
    airComboCount = 0;
    comboHits = 0;
    skillHits = 0;
    guardLoop = 0;
    downLatch = 0;
    downKind = -1;
    shiftEffectPending = 0;
    pinchFilled = 0;
    specialGauge = 0;

    status->reset();

    sequenceQueue.clear();
    lateSequenceQueue.clear();
    rootFacing = 1;
    eventSequenceId = -1;
}

void PlayerCharacter::releaseResources() {
    resources.release();
    characterId = -1;
    isBigCharacter = 0;
    modelScale = 1.0f;

    if (animation) animation->unregisterAnimations(kEnemyAnimations);
    opponentResources.release();
    if (animation) animation->clearAnimations();

    rootBone = -1;
    moveBone = -1;
    centreBone = -1;
    previousPose.clear();
    boneParents.clear();

    clearReceivedHits();
    if (eventSequenceId != -1) {
        if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
            sequences->unloadSequences(eventSequenceId);
        }
    }
    eventSequenceId = -1;
}

void PlayerCharacter::resetState() {
    status->reset();
    clearReceivedHits();

    // No gravity until a motion sets one.
    physics.gravity = -0.0f;
    physics.grounded = 0;
    physics.velocity = kOrigin;
    physics.pendingDisplacement = kOrigin;

    speedRate = 1.0f;
    comboCount = 0;
    airComboCount = 0;
    comboHits = 0;
    skillHits = 0;

    if (animation) animation->resetLayers();
    poseReset = 1;
}

void PlayerCharacter::resetForRound() {
    resetState();

    frameCount = 0.0f;
    scaledFrameCount = 0.0f;
    speedRate = 1.0f;
    scaledTime = 0.0f;
    pendingDamage = 0.0f;
    intList.clear();

    hp = startHp;
    barrier = 0.0f;
    deckReadPosition = 0;
    timeCardPoints = 0;

    // The hand starts the round from the first deck entries.
    hand.assign(handSize(), SkillSlot{});
    refillHand();

    specialGauge = 0;
    pinchFilled = 0;
    specialReady = 0;
    specialEnabled = 1;
    comboCount = 0;
    airComboCount = 0;
    comboHits = 0;
    skillHits = 0;
    damaged = 0;
    surgeLatch = 0;
    motionChanged = 0;

    sequenceQueue.clear();
    lateSequenceQueue.clear();
    eventSequenceId = -1;

    for (std::vector<int32_t>& requests : buffRequests) requests.clear();
}

void PlayerCharacter::clearReceivedHits() {}

bool PlayerCharacter::bindResources(const CharacterResourceSet& set) {
    CharacterResourceSet bound = set;
    if (!bound.isLoaded()) return false;

    releaseResources();
    resources = std::move(bound);
    characterId = resources.characterId;
    const char* idText = characterIdString(characterId);

    if (const GameParameterManager* parameters = GameParameterManager::getInstance()) {
        const std::vector<int32_t>& big = parameters->getParam()->big_chara;
        isBigCharacter = std::find(big.begin(), big.end(), characterId) != big.end() ? 1 : 0;
    }

    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
        EventSequenceResourceHandle data;
        data.bind(resources.commonList->GetResource(vesk::kTypeEventSequence, idText));
        if (data.getStatus() == vesk::ResourceData::kLoaded)
            eventSequenceId = sequences->loadSequences(data->getData());
    }

    animation->bindSkeleton(makeListGroup(resources), idText, kCameraSuffix, 1.0f);
    if (CommonResourceSet* common = CommonResourceSet::getInstance()) {
        animation->registerAnimations(common->motionList0, kCommonAnimations);
    }

    bindBones();
    boneParents.clear();
    const int boneCount = animation->getSkeletonBoneCount();
    for (int bone = 0; bone < boneCount; ++bone) boneParents.push_back(animation->getBoneParent(bone));

    if (resources.model) {
        resources.model->setBoneParents(boneParents);
        modelScale = resources.model->getModelScale();
        resources.model->instance(playerIndex);
    }
    if (resources.voice) resources.voice->instance(playerIndex);
    if (resources.items) resources.items->instance(playerIndex, characterId);
    return true;
}

void PlayerCharacter::bindBones() {
    const auto index = [this](const char* name) {
        return static_cast<int32_t>(animation->getBoneIndex(name));
    };
    const bool centreRooted = index(kCentreRootedBones.root) != kNoBone;
    const SkeletonBoneNames& names = centreRooted ? kCentreRootedBones : kPositionRootedBones;
    rootBone = index(names.root);
    moveBone = index(names.move);
    throwBone = index(names.throwBone);
    centreBone = index(names.centre);
    neckBone = index(names.neck);
    weaponBone01 = index(kWeaponBone01);
    weaponBone09 = index(kWeaponBone09);
}

bool PlayerCharacter::adoptOpponentResources(const CharacterResourceSet& set) {
    CharacterResourceSet adopted = set;
    if (!adopted.isLoaded()) return false;
    animation->unregisterAnimations(kEnemyAnimations);
    opponentResources.release();
    opponentResources = std::move(adopted);
    if (opponentResources.motionList)
        animation->registerAnimations(*opponentResources.motionList, kEnemyAnimations);
    return true;
}

void PlayerCharacter::translate(const Vector& offset) {
    addTo(position, offset);
    addTo(bodyPosition, offset);
    addTo(basePosition, offset);
    centrePosition[0] += offset.x;
    centrePosition[1] += offset.y;
    centrePosition[2] += offset.z;
}

bool PlayerCharacter::isInDamage() const {
    for (uint32_t bit = PlayerStatus::kDamageFirst; bit <= PlayerStatus::kDamageLast; ++bit) {
        if (status->checkStatus(bit)) return true;
    }
    return status->checkStatus(PlayerStatus::kHeld);
}

float PlayerCharacter::getWallDistance() const {
    const GameParameterManager* parameters = GameParameterManager::getInstance();
    return parameters ? parameters->getParam()->wall_distance : kDefaultWallDistance;
}

void PlayerCharacter::setDeck(const SkillDeck& skills) {
    deck.assign(skills.begin(), skills.end());
}

void PlayerCharacter::refillHand() {
    if (fixedHand != 0) return;
    const size_t slots = std::min(handSize(), hand.size());
    for (size_t i = 0; i < slots && static_cast<size_t>(deckReadPosition) < deck.size(); ++i) {
        SkillSlot& slot = hand[i];
        if (!slot.isEmpty()) continue;
        slot.skill = deck[static_cast<size_t>(deckReadPosition)];
        slot.deckIndex = deckReadPosition;
        slot.charge = 0;
        slot.timer = 0.0f;
        ++deckReadPosition;
    }
}

void PlayerCharacter::setModelVisible(bool on) {
    if (!isResourceLoaded() || !resources.model) return;
    CharaModelController& model = *resources.model;
    if (on && model.visible == 0) poseReset = 1;
    model.visible = on ? 1 : 0;
}

void PlayerCharacter::setModelFlag2(bool on) {
    if (!isResourceLoaded() || !resources.model) return;
    resources.model->flag2 = on ? 1 : 0;
}

void PlayerCharacter::setModelHighlight(const std::array<float, 4>& colour) {
    if (resources.model) resources.model->highlight = colour;
}

void PlayerCharacter::setWallPushLock() {
    status->setInt(PlayerStatus::kWallPushLock, 1);
}

void PlayerCharacter::dealHand() {
    deckReadPosition = 0;
    hand.assign(handSize(), SkillSlot{});
    refillHand();
    if (skillSlotCount >= 1 && !hand.empty()) {
        SkillSlot& first = hand.front();
        if (!first.isEmpty() && first.charge < first.skill.cost) first.charge += first.skill.cost;
    }
}

void PlayerCharacter::addCardToHand(int32_t cardId, bool charged) {
    // Added on top of the charge so that the card is ready whatever it had gathered.
    constexpr int32_t kChargedAtOnce = 0x1FFFFFFF;
    if (fixedHand != 1) return;
    const auto entry = std::find_if(deck.begin(), deck.end(), [cardId](const SkillInfo& s) { return s.id == cardId; });
    if (entry == deck.end()) return;
    const size_t slots = std::min(handSize(), hand.size());
    for (size_t i = 0; i < slots; ++i) {
        SkillSlot& slot = hand[i];
        if (!slot.isEmpty()) continue;
        slot.skill = *entry;
        slot.deckIndex = static_cast<int32_t>(entry - deck.begin());
        slot.charge = 0;
        slot.timer = 0.0f;
        if (charged && slot.charge < slot.skill.cost) slot.charge += kChargedAtOnce;
        return;
    }
}

// The body groups are registered with the hit-check manager once the fighter has hit groups; until
// then only the switch is kept.
void PlayerCharacter::setBodyGroupsEnabled(bool on) {
    bodyGroupsEnabled = on ? 1 : 0;
}

// The motion script joins the fighter later; until then a fighter has none, so these have no effect.
void PlayerCharacter::changeMotHead(const char* /*name*/) {}

float PlayerCharacter::currentMotionLength() const {
    return 0.0f;
}

void PlayerCharacter::requestGarbageStep() {}
