// The fighter's links to the rest of the system: binding to its loaded character, the opponent's
// animations, the hold placement, motion switches from outside the script, the model's display
// flags and the forwards the event sequences and the voice controller call.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/game_parameter_source.h"
#include "base/resource/event_sequence_data_resource.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/character_id_text.h"
#include "fighter/common_resource_set.h"
#include "fighter/fighter_pose_math.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"
#include "presentation/animation_component.h"
#include "presentation/chara_model_controller.h"
#include "presentation/event_sequence_player.h"
#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "presentation/item_model_controller.h"
#include "presentation/swing_controller.h"
#include "presentation/voice_controller.h"

namespace {

// The bones a skeleton names differently depending on whether it is rooted at "CENTER_RT".
struct SkeletonBoneNames {
    // Each name is looked up separately by bindBones; a name the skeleton lacks leaves kNoBone in
    // that field alone.
    const char* root;
    const char* move;
    const char* throwBone;
    const char* centre;
    const char* neck;
};
// "CENTER_RT" serves as root, move and centre bone at once, so those three indices are equal on
// such a skeleton. In the other layout "POSITION" is root and move bone, while the centre is a
// bone of its own.
constexpr SkeletonBoneNames kCentreRootedBones{"CENTER_RT", "CENTER_RT", "THROW_NULL", "CENTER_RT", "Neck"};
constexpr SkeletonBoneNames kPositionRootedBones{"POSITION", "POSITION", "BASE", "KOSHI_jnt", "KUBI"};
constexpr const char* kWeaponBone01 = "weapon01";
constexpr const char* kWeaponBone09 = "weapon09";
constexpr const char* kFaceAnimationPrefix = "system_face_";
constexpr int32_t kStartHandPose = 4;
constexpr float kStartExpressionBlend = 10.0f;
// Room of a script-qualified motion name, terminator included.
constexpr size_t kMotionNameSize = 128;

// The motion list and the model's list as one group, each part added once it has been requested.
vesk::ResourceList makeListGroup(const CharacterResourceSet& set) {
    auto group = std::make_shared<vesk::ResourceListData>();
    group->setState(vesk::ResourceListData::kCombined);
    // Either part may be null: the set can lack a motion list or a model, and the loop passes over
    // the gap.
    const vesk::ResourceList* parts[] = {set.motionList.get(),
                                         set.model ? &set.model->resourceList() : nullptr};
    for (const vesk::ResourceList* part : parts) {
        // A list whose state is still kNone is left out even when it already has a data object.
        if (part && part->data() && part->GetState() != vesk::ResourceList::kNone)
            group->lists.push_back(part->data());
    }
    return vesk::ResourceList(std::move(group));
}

}  // namespace

// Makes the fighter into the character of the given set: validates, drops the former binding, then
// binds script, skeleton, bones, attack data, hit groups, model and controllers in that order. It
// returns false before anything has changed when the set is not loaded, so the former character
// stays bound.
bool PlayerCharacter::bindResources(const CharacterResourceSet& set) {
    // The copy is taken before releaseResources because the caller may pass the fighter's own
    // resources, which that call releases.
    CharacterResourceSet bound = set;
    if (!bound.isLoaded()) return false;

    releaseResources();
    resources = std::move(bound);
    // This has to follow releaseResources, which sets characterId back to -1.
    characterId = resources.characterId;
    const char* idText = characterIdString(characterId);

    // With no parameter source installed, isBigCharacter keeps the 0 that releaseResources has
    // just given it.
    if (const GameParameterSource* parameters = GameParameterSource::installed()) {
        const std::vector<int32_t>& big = parameters->getParam()->big_chara;
        isBigCharacter = std::find(big.begin(), big.end(), characterId) != big.end() ? 1 : 0;
    }

    // If the sequence player, the common list or loaded data is missing, eventSequenceId stays at
    // -1 from releaseResources, which later means there is nothing to unload.
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
        sequences && resources.commonList) {
        EventSequenceResourceHandle data;
        data.bind(resources.commonList->GetResource(vesk::kTypeEventSequence, idText));
        if (data.getStatus() == vesk::ResourceData::kLoaded)
            eventSequenceId = sequences->loadSequences(data->getData(), data->getSize());
    }

    // The script is bound before the skeleton; it needs only the id text and the common list.
    bindMotionScript(idText);

    // The skeleton is looked up by id text in the motion list and the model's list together, so it
    // may come from either one.
    animation->bindSkeletonFromList(makeListGroup(resources), idText, nullptr, kCameraSuffix, nullptr,
                                    nullptr, 1.0f);
    CommonResourceSet* common = CommonResourceSet::getInstance();
    if (common) animation->addAnimationSet(common->motionList0, kCommonAnimations);

    // Bone names can be resolved only now that the skeleton is bound; the parent table below reads
    // the same skeleton.
    bindBones();
    boneParents.clear();
    const int boneCount = animation->getBoneCount();
    // Entry i is the parent of bone i. The finished table is handed to the model below as its bone
    // map, so it has to be filled before that step.
    for (int bone = 0; bone < boneCount; ++bone) boneParents.push_back(animation->getParentBoneIndex(bone));
    // The pose blend's buffers take their room now rather than in the first fight step that blends.
    const auto poseBones = static_cast<size_t>(animationBoneCount());
    previousPose.reserve(poseBones);
    poseSnapshot_.reserve(poseBones);
    blendParentInverse_.reserve(poseBones);
    blendInverseKept_.reserve(poseBones);
    blendLocalPrevious_.reserve(poseBones);
    blendLocalSource_.reserve(poseBones);
    blendLocalParents_.reserve(poseBones);

    if (attackManager && resources.commonList) {
        attackManager->attackData().bind(resources.commonList->GetResource(vesk::kTypeAttackData, idText));
        attackManager->hitData().bind(resources.commonList->GetResource(vesk::kTypeAttackHitData, idText));
    }
    // releaseResources undoes this registration through unregisterHitGroups, so a rebind does not
    // register on top of the former character's groups.
    registerHitGroups();

    if (resources.model) {
        resources.model->setBoneMap(boneParents);
        modelScale = resources.model->getModelScale();
        resources.model->instance(playerIndex);
    }
    if (resources.voice) resources.voice->instance(playerIndex);
    if (resources.items) resources.items->instance(playerIndex, characterId);

    bindControllers(idText);
    return true;
}

// Points the motion head at this character's script. The handler and the names are set even when
// no script data is found; in that case the function returns without loading a script.
void PlayerCharacter::bindMotionScript(const char* idText) {
    // The handler receives the raw fighter pointer as its context. The fighter owns the motion
    // head, so the pointer stays valid for as long as the head can call it.
    motHead->setExFuncHandler(&PlayerCharacter::dispatchExFunc, this);
    motHead->setDefaultScriptName(kMainScript);
    motHead->setAnimationSetName(idText);
    if (!resources.commonList) return;
    CharacterMotHeadResourceHandle data;
    data.bind(resources.commonList->GetResource(vesk::kTypeMotionHead, idText));
    // The status is tested before data is dereferenced below.
    if (data.getStatus() != vesk::ResourceData::kLoaded) return;
    const CommonResourceSet* common = CommonResourceSet::getInstance();
    // Converted data is not a script by itself: without the common resource set nothing is loaded.
    // Unconverted data loads on its own.
    if (data->isConverted()) {
        // A converted record is a table the common script builds its headers from.
        if (common) motHead->loadScriptWithTable(kMainScript, data, common->commonMotion, status.get());
    } else {
        motHead->loadScript(kMainScript, data, status.get());
    }
}

// Gives fingers and face their starting pose on the newly bound skeleton. The common finger set is
// added before bindFingers, and the pose is set only after the fingers are bound.
void PlayerCharacter::bindControllers(const char* idText) {
    if (const CommonResourceSet* common = CommonResourceSet::getInstance())
        fingers->addFingerSet(common->motionList1);
    fingers->bindFingers();
    fingers->setFingerPose(kStartHandPose, FingerController::kBoth);

    face->animationSetName = idText;
    // The prefix and the id text are joined, so an id text of "abc" selects "system_face_abc".
    face->faceAnimationName = std::string(kFaceAnimationPrefix) + idText;
    face->bindFace();
    face->setExpression(0, kStartExpressionBlend);
}

// Finds the bone indices once per binding so that later code can use numbers instead of names. One
// test on the root name picks the whole name set; there is no fallback from one set to the other
// for a single bone. The two weapon bones have the same names in both layouts.
void PlayerCharacter::bindBones() {
    const auto index = [this](const char* name) {
        return static_cast<int32_t>(animation->findBoneIndex(name));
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

// Makes the opponent's motions playable on this fighter, under the kEnemyAnimations slot. As in
// bindResources, the set is copied and checked first, so a set that is not loaded leaves the
// former opponent's animations in place.
bool PlayerCharacter::adoptOpponentResources(const CharacterResourceSet& set) {
    CharacterResourceSet adopted = set;
    if (!adopted.isLoaded()) return false;
    // The old animations go before the resources that supplied their motion list are released.
    animation->removeAnimationSet(kEnemyAnimations);
    opponentResources.release();
    opponentResources = std::move(adopted);
    if (opponentResources.motionList)
        animation->addAnimationSet(*opponentResources.motionList, kEnemyAnimations);
    return true;
}

// Swaps in another animation component; null is ignored. Fingers, face and swing are each built
// around one component, so all three are rebuilt or they would go on driving the old one. The
// skeleton, finger and face bindings are made in bindResources, not here.
void PlayerCharacter::setAnimationComponent(
    std::shared_ptr<external_component::CAnimationComponent> component) {
    if (!component) return;
    animation = std::move(component);
    fingers = std::make_unique<FingerController>(animation, kFingerLayers, FingerController::kDefaultLeftPose,
                                                 FingerController::kDefaultRightPose);
    face = std::make_unique<FaceController>(animation, kFaceLayers);
    swing = std::make_unique<SwingController>(animation, SwingController::kFighterBaseLayer);
}

// Puts this fighter where its hold animation wants it relative to the holder. It is first posed as
// if standing exactly at the holder's body, the root bone's resulting place and yaw are read, and
// then the whole body is moved so that the root sits upright there, inside the walls.
void PlayerCharacter::placeOnHolder(const PlayerCharacter& holder) {
    const Matrix world = fighter_pose::worldMatrix(holder.rotation, 1.0f, holder.bodyPosition);
    animation->setWorldMatrix(world);
    // Only the bones up to the root are needed for the measurement; the full pose is calculated
    // once the final matrix is known. Two values mean "no root": -1 after a release and kNoBone
    // after a failed lookup.
    if (rootBone >= 0 && rootBone != kNoBone) animation->calcPoseUpTo(rootBone);
    const Matrix root = outputBone(rootBone);

    basePosition = fighter_pose::translationOf(root);
    const float wall = getWallDistance();
    // The correction brings x back onto the wall. With the wall at 10, x = 12 gives -2 and ends at
    // 10, while x = -12.5 gives +2.5 and ends at -10. Inside the walls it stays 0.
    float correction = 0.0f;
    if (basePosition.x > wall)
        correction = -(basePosition.x - wall);
    else if (basePosition.x < -wall)
        correction = -(basePosition.x + wall);
    basePosition.x += correction;
    // The shift is added up rather than overwritten, so corrections already recorded there are
    // kept.
    wallCorrection += correction;

    // motionYaw comes from the posed root bone, rotation.y from the holder's unposed world matrix;
    // the two can differ by whatever turn the animation puts on the root.
    motionYaw = std::atan2(root.m[2][0], root.m[2][2]) / kTurn;
    rotation.y = std::atan2(world.m[2][0], world.m[2][2]) / kTurn;
    turnTracker.yaws[0] = motionYaw;
    turnTracker.yaws[2] = motionYaw;
    turnTracker.yaws[1] = motionYaw + fighter_pose::wrapTurn(turnTracker.yaws[1] - motionYaw);

    // t keeps only the root's yaw and the corrected position, which drops any pitch or roll.
    // Multiplying world by the inverse of root and then by t moves the body so that its root bone
    // lands on t.
    const Matrix t = fighter_pose::yawMatrix(motionYaw, modelScale, basePosition);
    const Matrix placed =
        fighter_pose::multiply(fighter_pose::multiply(world, fighter_pose::affineInverse(root)), t);
    animation->setWorldMatrix(placed);
    animation->calcPose();

    bodyPosition = fighter_pose::translationOf(placed);
    // The ground position takes x and z from the root bone but the height from the body.
    position = {basePosition.x, bodyPosition.y, basePosition.z, 1.0f};
}

// Starts a motion from outside the script. A plain name is looked up in the default script: with a
// default script "abc", "walk" becomes "abc/walk". A name with a slash is used as it stands, yet
// the default script must be loaded in both cases. Names longer than the buffer are cut at 127
// characters.
void PlayerCharacter::changeMotHead(const char* name) {
    if (!name || !motHead || !motHead->scriptData(motHead->defaultScriptName())) return;
    char qualified[kMotionNameSize];
    if (std::strchr(name, '/')) {
        std::snprintf(qualified, sizeof qualified, "%s", name);
    } else {
        std::snprintf(qualified, sizeof qualified, "%s/%s", motHead->defaultScriptName().c_str(), name);
    }
    motHead->shiftRoot(qualified, 0.0f, 0.0f, -1.0f);
}

// Answers 0 when no motion plays, when the state has no header, and when maxFrame is at or above
// kNoMaxFrame, the mark for a motion without an end. Callers must not divide by the result
// unchecked.
float PlayerCharacter::currentMotionLength() const {
    const auto root = motHead ? motHead->getCurrentState() : nullptr;
    if (!root || !root->hasHeader() || root->maxFrame >= CharacterMotHead::kNoMaxFrame) return 0.0f;
    return root->maxFrame;
}

void PlayerCharacter::requestGarbageStep() {
    if (motHead) motHead->requestGarbageStep();
}

void PlayerCharacter::setModelVisible(bool on) {
    if (!isResourceLoaded() || !resources.model) return;
    CharaModelController& model = *resources.model;
    // Only the change from hidden to shown asks for a pose reset; showing a model that is already
    // visible leaves poseReset alone.
    if (on && model.visible == 0) poseReset = 1;
    model.visible = on ? 1 : 0;
}

void PlayerCharacter::setModelFlag2(bool on) {
    if (!isResourceLoaded() || !resources.model) return;
    resources.model->flag2 = on ? 1 : 0;
}

// Unlike the two setters above, this needs only a model and does not ask whether the resource set
// is loaded.
void PlayerCharacter::setModelHighlight(const std::array<float, 4>& colour) {
    if (resources.model) resources.model->highlight = colour;
}

void PlayerCharacter::setHandPose(int32_t pose, int32_t hand) {
    fingers->setFingerPose(pose, hand);
}

void PlayerCharacter::setHandPoseByName(const char* name, int32_t hand, int32_t flag) {
    fingers->playFingerAnimation(name, hand, flag != 0);
}

void PlayerCharacter::setHandPoseIndex(int32_t pose, int32_t hand) {
    fingers->setFingerPoseAny(pose, hand);
}

void PlayerCharacter::setFaceExpression(int32_t expression, int32_t frames) {
    face->setExpression(expression, static_cast<float>(frames));
}

void PlayerCharacter::playFaceAnimation(const char* name) {
    face->playFaceAnimation(name);
}

void PlayerCharacter::setFaceParameters(int32_t mode, int32_t a, int32_t b) {
    face->setParameters(mode, static_cast<float>(a), static_cast<float>(b));
}

// n counts from 0 in the order of the active list. A negative or too large n gives null, which the
// queries below turn into 0 or false, so callers can count upwards without knowing the list's
// length.
std::shared_ptr<PlayerAttackObject> PlayerCharacter::getActiveAttack(int32_t n) const {
    if (!attackManager || n < 0) return nullptr;
    const auto& active = attackManager->getActiveList();
    if (static_cast<size_t>(n) >= active.size()) return nullptr;
    return *std::next(active.begin(), n);
}

// A result of 0 does not tell a missing attack from one that deals no damage.
float PlayerCharacter::getActiveAttackDamage(int32_t n) const {
    const auto attack = getActiveAttack(n);
    const PlayerAttackData* data = attack ? attack->getAttackData() : nullptr;
    return data ? data->damage : 0.0f;
}

int32_t PlayerCharacter::getActiveAttackPart(int32_t n) const {
    const auto attack = getActiveAttack(n);
    const PlayerAttackHitData* hit = attack ? attack->getHitData() : nullptr;
    return hit ? static_cast<int32_t>(hit->part) : 0;
}

bool PlayerCharacter::hasActiveAttackStarted(int32_t n) const {
    const auto attack = getActiveAttack(n);
    return attack && attack->hasStarted();
}

bool PlayerCharacter::isActiveAttackDamageMode1(int32_t n) const {
    const auto attack = getActiveAttack(n);
    const PlayerAttackData* data = attack ? attack->getAttackData() : nullptr;
    return data && data->damageMode == 1;
}

float PlayerCharacter::voiceMotionFrame() const {
    if (!motHead) return 0.0f;
    const auto state = motHead->getCurrentState();
    return state ? state->frame : 0.0f;
}

bool PlayerCharacter::sequenceTimeExclusive() const {
    return status && status->checkStatus(PlayerStatus::kTimeStop);
}

void PlayerCharacter::sequenceFaceExpression(int32_t expression, float fadeFrames) {
    if (face) face->setExpression(expression, fadeFrames);
}

// Raises the same lock as setWallPushLock; grabLink is not touched here.
void PlayerCharacter::sequenceUnlinkThrow() {
    if (status) status->setInt(PlayerStatus::kWallPushLock, 1);
}
