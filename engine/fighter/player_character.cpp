/*
 * Builds the fighter, keeps its positions and yaws consistent, takes it through the hit steps of a
 * fight and resets it at several depths. Received hits collect in hitGroups: classifyHits sorts or
 * drops them, resolveHits decides the reaction from them, and postUpdate empties the list. The
 * resets nest: resetState clears the running action, and resetForRound calls it and then restores
 * health, hand and gauges. releaseResources undoes a character binding and runs both on rebinding
 * and on destruction, so it has to cope with a fighter that has nothing bound.
 */
#include "fighter/player_character.h"

#include <algorithm>
#include <cmath>

#include "base/character_input.h"
#include "base/game_parameter_source.h"
#include "base/resource/event_sequence_data_resource.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "combat/attack/player_shot_math.h"
#include "fighter/character_id_text.h"
#include "fighter/common_resource_set.h"
#include "fighter/fighter_pose_math.h"
#include "fighter/motion/character_mot_head.h"
#include "presentation/animation_component.h"
#include "presentation/chara_model_controller.h"
#include "presentation/event_sequence_player.h"
#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "presentation/item_model_controller.h"
#include "presentation/swing_controller.h"
#include "presentation/voice_controller.h"

namespace {

using Vector = BattleCore::Vector;

// Also used as the zero offset; w is 1 because these vectors are points.
constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

using fighter_pose::wrapTurn;

// w is set rather than added, since summing two points would make it 2.
void addTo(Vector& point, const Vector& offset) {
    point.x += offset.x;
    point.y += offset.y;
    point.z += offset.z;
    point.w = 1.0f;
}

}  // namespace

Character::~Character() = default;

// Creates the parts that live as long as the fighter and reserves the lists, so that filling them
// within their capacity does not allocate during a fight. resetMotion comes last because it
// dereferences status and motHead and sizes the hand from skillSlotCount.
PlayerCharacter::PlayerCharacter(int32_t index) : playerIndex(index) {
    motHead = std::make_unique<CharacterMotHead>(kMotHeadLayers);
    motHead->setDefaultScriptName(kMainScript);
    // A restored attack snapshot finds its motion states again through the motion head.
    attackManager->setMotionHead(motHead.get());
    status = std::make_unique<PlayerStatus>();
    animation =
        std::make_shared<external_component::CAnimationComponent>(kAnimationsPerLayer, kAnimationLayers);
    // The three controllers share the component made just above, so it has to exist first;
    // setAnimationComponent rebuilds them when it is replaced.
    fingers = std::make_unique<FingerController>(animation, kFingerLayers, FingerController::kDefaultLeftPose,
                                                 FingerController::kDefaultRightPose);
    face = std::make_unique<FaceController>(animation, kFaceLayers);
    swing = std::make_unique<SwingController>(animation, SwingController::kFighterBaseLayer);
    deck.reserve(kDeckCapacity);
    hand.reserve(kHandCapacity);
    sequenceQueue.reserve(kSequenceQueueCapacity);
    lateSequenceQueue.reserve(kSequenceQueueCapacity);
    intList.reserve(kIntListCapacity);
    yarareWork.reserveStorage();
    hitHistory.reserveStorage();
    for (std::vector<int32_t>& requests : buffRequests) requests.reserve(kBuffRequestCapacity);
    skillSlotCount = kDefaultSkillSlots;
    resetMotion();
}

PlayerCharacter::~PlayerCharacter() {
    releaseResources();
}

// Body, base and ground position all become the same point, which discards any offset between
// them. To move the fighter with its offsets kept, use translate.
void PlayerCharacter::setPosition(const Vector& value) {
    bodyPosition = value;
    basePosition = value;
    position = value;
}

// Takes value.y as the new motion yaw and turns the body by the same amount, so the gap between
// the two survives. With motionYaw 0.30 and rotation.y 0.25, a new yaw of 0.50 gives rotation.y =
// 0.50 - (0.30 - 0.25) = 0.45.
void PlayerCharacter::setRotation(const Vector& value) {
    // Both yaws are saved first: the assignment below overwrites rotation.y, and value may be a
    // reference to rotation itself.
    const float yaw = value.y;
    const float oldYaw = rotation.y;
    rotation = value;
    rotation.y = yaw - (motionYaw - oldYaw);
    motionYaw = yaw;
    turnTracker.yaws[0] = yaw;
    turnTracker.yaws[2] = yaw;
    // The middle entry is counted anew from the new yaw by way of wrapTurn, while the outer two
    // simply take it.
    turnTracker.yaws[1] = yaw + wrapTurn(turnTracker.yaws[1] - yaw);
}

bool PlayerCharacter::isResourceLoaded() {
    return resources.isLoaded();
}

// A negative slot count gives an empty hand, and a count above kMaxSkillSlots is cut to it.
size_t PlayerCharacter::handSize() const {
    return static_cast<size_t>(std::clamp(skillSlotCount, 0, kMaxSkillSlots));
}

// Falls back to the single matrix rootPose_ when there is no skeleton output. poseBoneCount makes
// the same test and answers 1 then, so an index must be checked against it before reading from
// this pointer.
const PlayerCharacter::Matrix* PlayerCharacter::getBoneMatrices() const {
    const Matrix* skeleton = animation ? animation->getOutputMatrices() : nullptr;
    return skeleton ? skeleton : &rootPose_;
}

int32_t PlayerCharacter::poseBoneCount() const {
    if (animation && animation->getOutputMatrices()) return std::max(animation->getBoneCount(), 0);
    return 1;
}

// Gives a part's joint matrix, or a matrix built from the body's rotation and position when the
// part has no joint within the current pose. The caller therefore gets a usable placement for an
// unknown part name too.
PlayerCharacter::Matrix PlayerCharacter::getPartMatrix(const char* partName) const {
    const int32_t joint = getPartJointIndex(partName);
    // A fighter without a skeleton still poses its root (joint 0).
    const Matrix* bones = getBoneMatrices();
    if (bones && joint >= 0 && joint < poseBoneCount()) return bones[joint];
    Matrix body = shotmath::rotationMatrixTurns(rotation.x, rotation.y, rotation.z);
    shotmath::setTranslation(body, bodyPosition);
    return body;
}

// The throw hold and link, the current and the reaction attack, the hit history and the received
// hits.
void PlayerCharacter::repointAttacks(const PlayerAttackObjectManager& manager) {
    using AttackPtr = std::shared_ptr<PlayerAttackObject>;
    // Finds the object that now carries the same id in the manager, or null when that id is gone.
    const auto twin = [&manager](const PlayerAttackObject& attack) {
        return manager.findObject(attack.getId());
    };
    const auto repoint = [&](AttackPtr& attack) {
        // References to attacks of another manager, such as the opponent's, are left alone. A
        // reference whose id is no longer found becomes null.
        if (attack && attack->getManager() == &manager) attack = twin(*attack);
    };
    const auto repointWeak = [&](std::weak_ptr<PlayerAttackObject>& attack) {
        const AttackPtr held = attack.lock();
        if (held && held->getManager() == &manager) attack = twin(*held);
    };
    repoint(currentAttack);
    repoint(reactionAttack);
    repoint(grabLink.linkAttack);
    repointWeak(grabLink.holdingAttack);
    for (size_t i = 0; i < hitHistory.size(); ++i) repointWeak(hitHistory.mutableAt(i)->attack);
    std::vector<ReceivedHit>& hits = hitGroups.receivedHits();
    for (ReceivedHit& hit : hits) repoint(hit.attack);
    // A received hit without an attack is removed, so the hits left in the list all have one.
    std::erase_if(hits, [](const ReceivedHit& hit) { return !hit.attack; });
}

// Null when the attack's character is null or is not a PlayerCharacter.
PlayerCharacter* PlayerCharacter::fighterOf(const PlayerAttackObject& attack) {
    return dynamic_cast<PlayerCharacter*>(attack.getCharacter());
}

// Clears what holds for one step only: received hits, the landing request, the push back and the
// no-damage mark. Anything that reads these must run before it.
void PlayerCharacter::postUpdate() {
    if (!isResourceLoaded()) return;
    clearReceivedHits();
    hitGroups.orientGroups(rotation.y);
    landRequest = 0;
    pushBack = 0.0f;
    noDamageHit = 0;
}

// Moves the fighter backwards against its facing and returns the offset, or a zero offset when
// nothing moved. With facing 0 and pushBack 0.2 the offset is (0, 0, -0.2). The negated comparison
// also turns away a pushBack that is not a number. pushBack itself is kept until postUpdate.
PlayerCharacter::Vector PlayerCharacter::applyPushBack(bool apply) {
    if (!apply || !(pushBack > 0.0f) || !isLoadedAndActive()) return kOrigin;
    const float angle = facing * kTurn;
    const Vector offset{-pushBack * std::sin(angle), 0.0f, -pushBack * std::cos(angle), 1.0f};
    translate(offset);
    return offset;
}

void PlayerCharacter::updateAttacks() {
    if (attackManager && isResourceLoaded()) attackManager->update();
}

// Commits the attacks started this step, then sorts the received hits for the hit reactions.
void PlayerCharacter::classifyHits(bool classify) {
    if (attackManager && isLoadedAndActive()) attackManager->postUpdate();
    resetComboHits = 0;
    // Hits that are not to be sorted are thrown away at once, so resolveHits does not react to
    // them.
    if (classify && active) {
        classifyReceivedHits();
    } else {
        clearReceivedHits();
    }
}

void PlayerCharacter::resolveHits() {
    if (isLoadedAndActive()) decideYarare();
}

void PlayerCharacter::setInput(BattleCore::CharacterInput* source) {
    if (!source) {
        input.reset();
        return;
    }
    // The empty deleter means the fighter does not own this input: the caller has to keep it alive
    // until another source or null is set. The overload below shares ownership instead.
    input = std::shared_ptr<BattleCore::CharacterInput>(source, [](BattleCore::CharacterInput*) {});
}

void PlayerCharacter::setInput(std::shared_ptr<BattleCore::CharacterInput> source) {
    input = std::move(source);
}

void PlayerCharacter::setInputDelay(int32_t frames) {
    // The delay goes to the current input only; it is not remembered for one set later.
    if (input) input->setDelay(frames);
}

// Puts the fighter back to having no character, opponent or deck. It resets values only and does
// not unload resources; that is releaseResources.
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
    motHead->reset(status.get());

    sequenceQueue.clear();
    lateSequenceQueue.clear();
    rootFacing = 1;
    eventSequenceId = -1;
}

// Can be called repeatedly, since the animation, attack manager and sequence player are each
// checked before use.
void PlayerCharacter::releaseResources() {
    resources.release();
    characterId = -1;
    isBigCharacter = 0;
    modelScale = 1.0f;

    // The opponent's animations are taken out before the resources behind them are released.
    if (animation) animation->removeAnimationSet(kEnemyAnimations);
    opponentResources.release();
    if (animation) {
        animation->clearAnimations();
        animation->unbindSkeleton();
    }

    // -1 marks the bones as unbound; placeOnHolder tests for it before it poses up to the root.
    rootBone = -1;
    moveBone = -1;
    centreBone = -1;
    previousPose.clear();
    heldPreviousPose_.reset();
    boneParents.clear();

    if (attackManager) {
        attackManager->clear();
        attackManager->attackData().reset();
        attackManager->hitData().reset();
    }

    clearReceivedHits();
    // -1 means no sequences were loaded. The id is cleared afterwards so that a second call does
    // not unload it again.
    if (eventSequenceId != -1) {
        if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
            sequences->unloadSequences(eventSequenceId);
        }
    }
    eventSequenceId = -1;
    unregisterHitGroups();
}

// Ends whatever the fighter is doing: status, attacks, grab, physics and motion. Health, position,
// deck and hand are left as they are, so it can be used without starting a new round.
void PlayerCharacter::resetState() {
    status->reset();
    if (attackManager) attackManager->clear();
    clearReceivedHits();
    grabLink.reset();

    // No gravity until a motion sets one.
    physics.gravity = -0.0f;
    physics.grounded = 0;
    physics.velocity = kOrigin;
    // Displacement still waiting to be applied is dropped, or it would move the fighter after the
    // reset.
    physics.pendingDisplacement = kOrigin;

    speedRate = 1.0f;
    comboCount = 0;
    airComboCount = 0;
    comboHits = 0;
    skillHits = 0;
    damageVoiceValue = 0.0f;

    motHead->reset(status.get());
    if (animation) {
        // Stopping the layers is not enough: their target weights are set to 0 as well, so none
        // keeps its former target.
        animation->stopAllLayers();
        for (int layer = 0; layer < animation->layerCount(); ++layer)
            animation->setLayerTargetWeight(layer, 0.0f);
    }
    fingers->refreshFingers(FingerController::kBoth);
    face->refreshFace();
    swing->restart();
    poseReset = 1;
}

void PlayerCharacter::resetForRound() {
    resetState();
    buffs.clear();

    frameCount = 0.0f;
    scaledFrameCount = 0.0f;
    speedRate = 1.0f;
    scaledTime = 0.0f;
    pendingDamage = 0.0f;
    intList.clear();

    hp = startHp;
    barrier = 0.0f;
    // The read position must be back at 0 before refillHand below. With three slots and a deck
    // that starts with three cards, the slots take entries 0, 1 and 2 and the position ends at 3.
    // With a nonzero fixedHand, refillHand returns at once and the slots stay empty.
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

void PlayerCharacter::clearReceivedHits() {
    hitGroups.clearReceivedHits();
}

// Shifts every tracked point by the same amount, the centre included, so their distances from one
// another do not change.
void PlayerCharacter::translate(const Vector& offset) {
    addTo(position, offset);
    addTo(bodyPosition, offset);
    addTo(basePosition, offset);
    centrePosition[0] += offset.x;
    centrePosition[1] += offset.y;
    centrePosition[2] += offset.z;
}

// The damage bits are tested as a closed range, kDamageLast included, so a status bit placed
// between the two bounds counts as damage. Being held counts as well.
bool PlayerCharacter::isInDamage() const {
    for (uint32_t bit = PlayerStatus::kDamageFirst; bit <= PlayerStatus::kDamageLast; ++bit) {
        if (status->checkStatus(bit)) return true;
    }
    return status->checkStatus(PlayerStatus::kHeld);
}

float PlayerCharacter::getWallDistance() const {
    const GameParameterSource* parameters = GameParameterSource::installed();
    return parameters ? parameters->getParam()->wall_distance : kDefaultWallDistance;
}

// Replaces the deck only. The hand and deckReadPosition still belong to the old one until dealHand
// or resetForRound deals again.
void PlayerCharacter::setDeck(const SkillDeck& skills) {
    deck.assign(skills.begin(), skills.end());
}

void PlayerCharacter::setWallPushLock() {
    status->setInt(PlayerStatus::kWallPushLock, 1);
}

// The body groups are registered with the hit-check manager once the fighter has hit groups; until
// then only the switch is kept.
void PlayerCharacter::setBodyGroupsEnabled(bool on) {
    bodyGroupsEnabled = on ? 1 : 0;
    hitGroups.setBodyGroupsEnabled(on);
}
