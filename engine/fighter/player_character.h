#pragma once
// One of the two fighters of a battle: its position and rotation, status store, hit points and
// gauges, skill deck and hand, the character's loaded resources, the input that feeds it keys and
// the link to its opponent. The player record creates and binds it, the round flow places and
// resets it, the two-fighter step drives it through the per-frame slots below, and the host reads
// its fields through the player interface.
//
// Lengths are world units along the stage's x axis; angles are fractions of a turn; time is counted
// in frames, and every per-frame slot receives the time scale of the frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/math_types.h"
#include "base/resource/resource_handle.h"
#include "base/sys/random_generator.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object_manager.h"
#include "fighter/buff_controller.h"
#include "fighter/character_resource_set.h"
#include "fighter/fighter_hit_groups.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_setup_layout.h"
#include "fighter/player_yarare.h"
#include "fighter/skill_info.h"
#include "fighter/throw_link.h"
#include "fighter/yarare_data.h"
#include "presentation/anim/anim_math.h"
#include "presentation/camera_target.h"
#include "presentation/event_sequence_target.h"
#include "presentation/voice_speaker.h"

namespace BattleCore {
class CharacterInput;
}

namespace external_component {
class CAnimationComponent;
}
class CharacterMotHead;
class FaceController;
class FingerController;
class SwingController;

// Position, rotation and status of anything that moves in the battle.
class Character : public CameraTarget {
public:
    Character() = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
    virtual ~Character();

    virtual void setPosition(const BattleCore::Vector& value) { position = value; }
    BattleCore::Vector getPosition() const override { return position; }
    virtual void setRotation(const BattleCore::Vector& value) { rotation = value; }
    BattleCore::Vector getRotation() const override { return rotation; }
    virtual PlayerStatus* getStatus() { return status.get(); }
    virtual const PlayerStatus* getStatus() const { return status.get(); }
    virtual void update(float timeScale) = 0;
    virtual void outputPose() = 0;

    BattleCore::Vector position{0.0f, 0.0f, 0.0f, 1.0f};
    // Pitch, yaw and roll in turns.
    BattleCore::Vector rotation{0.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<PlayerStatus> status;
};

class PlayerCharacter final : public Character, public VoiceSpeaker, public EventSequenceTarget, public AttackOwner {
public:
    using Vector = BattleCore::Vector;
    using Matrix = kvAnimation::vgMatrix44;
    using RecordStats = SkillInfo::RecordStats;
    using SecondEffectValues =
        std::array<PlayerSetupLayout::StatPair, PlayerSetupLayout::kSecondEffectPairCount>;

    static constexpr float kTurn = 6.2831855f;
    static constexpr float kDefaultHp = 400.0f;
    static constexpr float kDefaultGravity = -0.0027240694f;
    static constexpr float kDefaultWallDistance = 17.0f;
    // A bone index naming no bone.
    static constexpr int32_t kNoBone = 0x0FFFFFFF;
    // The state key of a motion state with id -1.
    static constexpr int64_t kNoStateKey = 0x00000000FFFFFFFF;
    static constexpr int32_t kDefaultSkillSlots = 3;
    static constexpr int32_t kMaxSkillSlots = 9;
    static constexpr size_t kDeckCapacity = 10;
    static constexpr size_t kHandCapacity = 5;
    // Sequences a step may start; their short names stay within the strings' own storage.
    static constexpr size_t kSequenceQueueCapacity = 8;
    static constexpr size_t kIntListCapacity = 8;
    static constexpr size_t kBuffRequestCapacity = 8;
    static constexpr int32_t kDefaultGaugeMax = 100;
    // The animation component: two animations per layer, twelve layers.
    static constexpr int kAnimationsPerLayer = 2;
    static constexpr int kAnimationLayers = 12;
    static constexpr const char* kEnemyAnimations = "enemy";
    static constexpr const char* kCommonAnimations = "000";
    static constexpr const char* kCameraSuffix = "_CAM";
    static constexpr const char* kHandPoseSet = "001";
    // The script name the motion head runs the character's script under.
    static constexpr const char* kMainScript = "main";
    static constexpr int32_t kMotHeadLayers = 4;
    static constexpr int32_t kFingerLayers = 4;
    static constexpr int32_t kFaceLayers = 8;

    // Velocity, gravity and friction of the fighter's body.
    struct Physics {
        Vector velocity{0.0f, 0.0f, 0.0f, 1.0f};
        // Added once to the following step's displacement.
        Vector pendingDisplacement{0.0f, 0.0f, 0.0f, 1.0f};
        float gravity = kDefaultGravity;
        float frictionFactor = 1.0f;
        // Applied to gravity while falling.
        float fallFactor = 1.0f;
        uint8_t grounded = 0;
        uint8_t frictionEnabled = 0;
    };

    // Where the fighter looks: a point that follows the opponent, and the yaws the extension
    // functions read.
    struct TurnTracker {
        Vector lookPoint{0.0f, 0.0f, 0.0f, 1.0f};
        Vector targetPoint{0.0f, 0.0f, 0.0f, 1.0f};
        float opponentYaw = 0.0f;
        float angleToTarget = 0.0f;
        float rate = 1.0f;
        float distanceToLook = 0.0f;
        float angleToLook = 0.0f;
        int32_t opponentComboCount = 0;
        std::array<float, 3> yaws{};

        // Moves the look point toward the target point by multiplier x rate, then measures it from
        // the origin.
        void stepTracker(const Vector& origin, float multiplier);
        // The angle from the origin to the target point, kept while it is farther than 0.01.
        void aimTracker(const Vector& origin);
        // The first and third yaw to the facing; the second re-expressed within half a turn of it.
        void alignYaws(float facingYaw);
    };

    // A position of the hand and the card it holds.
    struct SkillSlot {
        SkillInfo skill{};
        int32_t deckIndex = -1;
        int32_t charge = 0;
        float timer = 0.0f;

        bool isEmpty() const { return skill.id == 0; }
        bool isReady() const { return !isEmpty() && charge >= skill.cost; }
    };

    // A fighter of the player index with every member at its start value, the motion state reset.
    explicit PlayerCharacter(int32_t playerIndex);
    // Releases the resources first.
    ~PlayerCharacter() override;

    // Moves the body, the ground reference and the displayed position to the point.
    void setPosition(const Vector& value) override;
    // Turns the fighter to the given yaw, keeping the offset between its yaw and the motion's yaw;
    // the motion yaw and the tracker follow.
    void setRotation(const Vector& value) override;
    // The per-frame slots. Each does its work only while the own resources are loaded and the
    // fighter is active (postUpdate and updateAttacks: only while loaded).
    void update(float timeScale) override;
    void outputPose() override;
    // What the battle camera reads: the status flags and the motion list with the camera tracks.
    bool checkCameraStatus(uint32_t id) const override { return status && status->checkStatus(id); }
    const vesk::ResourceList* getCameraMotionList() const override { return resources.motionList.get(); }
    int32_t getCameraStateNumber() const override {
        return status ? status->getInt2(PlayerStatus::kCameraState) : 0;
    }
    // The skeleton's pose; without a skeleton the fighter stands for one bone, its root at the body's
    // world matrix, so that hit shapes on bone 0 follow it.
    virtual const Matrix* getBoneMatrices() const;
    // The number of matrices getBoneMatrices answers.
    int32_t poseBoneCount() const;

    // What its attacks read of it, and the re-pointing after an attack snapshot restore.
    int32_t getAttackOwnerIndex() const override { return playerIndex; }
    AttackOwner* getAttackOpponent() const override { return opponent; }
    Vector getAttackOwnerRotation() const override { return rotation; }
    Vector getAttackOwnerBasePosition() const override { return basePosition; }
    Vector getAttackOwnerPosition() const override { return getPosition(); }
    uint8_t getAttackOwnerAttribute() const override { return attribute; }
    float getLookYaw() const override { return turnTracker.angleToLook * kTurn; }
    bool isTakingDamage() const override { return isInDamage(); }
    RandomGenerator& getAttackRandom() override { return random; }
    // The joint's pose matrix; the body's placement without that joint in the pose.
    Matrix getPartMatrix(const char* partName) const override;
    void repointAttacks(const PlayerAttackObjectManager& manager) override;
    // The fighter that started the attack; null for an attack of no fighter.
    static PlayerCharacter* fighterOf(const PlayerAttackObject& attack);
    virtual void preUpdate(float timeScale);
    // Ends the step: drops the received hits and this step's push-back and landing request.
    virtual void postUpdate();
    // With the flag set and a push-back pending, moves the fighter back against its facing by it and
    // answers the displacement; otherwise (0, 0, 0, 1).
    virtual Vector applyPushBack(bool apply);
    virtual void updateAttacks();
    virtual void classifyHits(bool classify);
    virtual void resolveHits();
    // Keeps an input the fighter does not own; null clears it.
    virtual void setInput(BattleCore::CharacterInput* source);
    virtual void setInput(std::shared_ptr<BattleCore::CharacterInput> source);

    // The motion state back to its start: hit points, counters, positions, deck, status.
    void resetMotion();
    // Unbinds the character: resources, animations, bones and sequences.
    void releaseResources();
    // At the creation of the fighters and at every round start: status, hits, physics, animation.
    void resetState();
    // Each further round: resetState, then hit points, counters, hand, gauge and buff requests.
    void resetForRound();
    void clearReceivedHits();

    // Binds the fighter to a loaded set: its resources, skeleton, bones, model scale, and has the
    // host instance the model, voices and items. False, with nothing changed, while the set is not
    // loaded.
    bool bindResources(const CharacterResourceSet& set);
    // Takes a loaded copy of the opponent's set and registers its motions as "enemy". False, with
    // nothing changed, while the set is not loaded.
    bool adoptOpponentResources(const CharacterResourceSet& set);
    bool isResourceLoaded();

    // Moves the displayed position, the body, the ground reference and the centre by the vector.
    void translate(const Vector& offset);
    // Any of the hit-reaction bits 8 to 11, else the held bit 12.
    bool isInDamage() const;
    // The game parameter, 17 without game parameters.
    float getWallDistance() const;

    // Replaces the animation component (a host's own, or a test's); the finger and face controllers
    // follow it.
    void setAnimationComponent(std::shared_ptr<external_component::CAnimationComponent> component);

    // Physics operations of the motion scripts; angles in turns.
    void setHorizontalVelocity(float angle, float speed);
    void setPendingDisplacement(float angle, float speed);
    void addPendingDisplacement(float angle, float speed);
    void addHorizontalVelocity(float angle, float speed);
    // Sets the velocity that carries the fighter the distance along the direction under the current
    // gravity and friction; answers the frames it takes (0, with nothing changed, when it cannot).
    float launch(const Vector& direction, float distance);
    // Direction from the yaw and the pitch, the pitch wrapped and limited to a quarter turn.
    float launchAtAngle(float yaw, float& pitch, float distance);
    // One physics step under the time scale; answers the displacement.
    Vector stepPhysics(float timeScale);

    // The held fighter placed on the fighter that holds it.
    void placeOnHolder(const PlayerCharacter& holder);

    // The attack at position n of the attack manager's active list; empty outside the list.
    std::shared_ptr<PlayerAttackObject> getActiveAttack(int32_t n) const;
    // Queries of the voice controller on getActiveAttack(n): 0, 0, false and false without it.
    float getActiveAttackDamage(int32_t n) const override;
    int32_t getActiveAttackPart(int32_t n) const override;
    bool hasActiveAttackStarted(int32_t n) const override;
    bool isActiveAttackDamageMode1(int32_t n) const override;

    // What the voices read of the fighter.
    int32_t voicePlayer() const override { return playerIndex; }
    float voiceMotionFrame() const override;
    bool voiceMotionStarted() const override { return motionChanged != 0; }
    float voiceHp() const override { return hp; }
    float voiceDamageValue() const override { return damageVoiceValue; }
    FaceController* voiceFace() const override { return face.get(); }

    // What the event sequences do to the fighter.
    bool sequenceTimeExclusive() const override;
    bool sequenceBigCharacter() const override { return isBigCharacter != 0; }
    VoiceSpeaker* sequenceVoice() override { return this; }
    void sequenceFaceExpression(int32_t expression, float fadeFrames) override;
    void sequenceFaceAnimation(const char* name) override { playFaceAnimation(name); }
    void sequenceFingerPose(int32_t pose, int32_t hand) override { setHandPose(pose, hand); }
    void sequenceFingerFrame(int32_t frame, int32_t hand) override { setHandPoseIndex(frame, hand); }
    void sequenceFingerAnimation(const char* name, int32_t hand, bool extra) override {
        setHandPoseByName(name, hand, extra ? 1 : 0);
    }
    void sequenceReserveDownEffect(int32_t kind) override { downKind = kind; }
    void sequenceEndLoopEffectsOnShift() override { shiftEffectPending = 1; }
    void sequenceUnlinkThrow() override;

    // Presentation forwards of the event sequences and the voice controller.
    void setHandPose(int32_t pose, int32_t hand);
    void setHandPoseByName(const char* name, int32_t hand, int32_t flag);
    void setHandPoseIndex(int32_t pose, int32_t hand);
    void setFaceExpression(int32_t expression, int32_t frames);
    void playFaceAnimation(const char* name);
    void setFaceParameters(int32_t mode, int32_t a, int32_t b);

    // The deck as the player record deals it; the hand is left as it is.
    void setDeck(const SkillDeck& skills);

    // Cards and the special attack (player_cards.cpp). Scripts number hand slots from 1; a slot
    // index here is 0-based. Only slots below skillSlotCount that the hand holds take part.
    static constexpr int32_t kSpecialSlotNumber = 100;
    // Fills the empty slots of the hand from the deck in order; never while the hand is fixed. The
    // deck ends at its last entry or its first entry without a skill.
    void refillHand();
    // Round start: the hand emptied and refilled from the deck's start; its first card starts ready.
    void dealHand();
    // Host message 16: a deck card into the first empty slot of a fixed hand (fixedHand 1 only);
    // charged makes it ready at once. An id not in the deck or a full hand changes nothing.
    void addCardToHand(int32_t cardId, bool charged);
    // Refills the hand, then every card still charging gains the points (saturating).
    void addCardPoints(int32_t points);
    // While timeCardPoints is set: refills the hand, then every charging card advances its timer and
    // gains the game parameters' time points each time the timer reaches their interval.
    void addCardPointsByTime(float timeScale);
    // Slot number n (1 to skillSlotCount) empties that slot, records its deck index in cardUsed and
    // queues "gamesys_use_card"; kSpecialSlotNumber empties the special gauge; others do nothing.
    void useCard(int32_t n);
    // The deck entry becomes the skill of the attack (and its attribute, when the card has one) and
    // currentSkill. Nothing for an attack id that names no attack or an index outside the deck.
    void bindCardToAttack(int32_t attackId, int32_t deckIndex);
    // The key mask without the bits of hand slots that are not ready and of an unavailable special
    // attack; a mask without card or special bits is returned as it is.
    uint32_t availableButtons(uint32_t mask) const;
    // Slot k is below skillSlotCount, held by the hand, and its card's charge has reached its cost.
    bool isSlotReady(int32_t k) const;
    // The gauge exists and is full; specialReady is not consulted.
    bool isSpecialAvailable() const { return specialGaugeMax >= 0 && specialGauge >= specialGaugeMax; }
    // Queries of the CPU opponent: the first ready slot, the first and the number of ready slots of
    // a category, the key of a slot (0 beyond the five keyed ones), and the ready slot whose
    // category comes first in the category order (the lowest among equals); -1 for none.
    int32_t firstReadySlot() const;
    int32_t readySlotOfCategory(uint8_t category) const;
    int32_t countReadySlots(uint8_t category) const;
    static uint32_t slotKeyBit(int32_t k);
    int32_t readySlot() const;

    // The input's delay in frames; nothing without an input.
    void setInputDelay(int32_t frames);

    // The model's display flags, once the own set is loaded with a model.
    void setModelVisible(bool on);
    void setModelFlag2(bool on);
    void setModelHighlight(const std::array<float, 4>& colour);
    // The fighter is no longer moved by the wall hand-over.
    void setWallPushLock();
    // Shots start from the fighter's first joint whatever part they name.
    int32_t getPartJointIndex(const char* /*partName*/) const { return 0; }

    // Enables or disables the body groups that receive attacks.
    void setBodyGroupsEnabled(bool on);
    // Switches the root motion by name at its following update; a name without a '/' is one of the
    // main script's. No effect for a null name or without a motion script.
    void changeMotHead(const char* name);
    // The max frame of the root motion state; 0 without a motion script or an endless state.
    float currentMotionLength() const;
    // One garbage-collection step of the motion script; nothing without one.
    void requestGarbageStep();

    int32_t playerIndex;
    int32_t characterId = -1;
    // 3 or more: the fighter has a special gauge.
    int32_t recordType = 1;
    float frameCount = 0.0f;
    float scaledFrameCount = 0.0f;
    // The fighter's own time factor; 0 or less counts as frozen.
    float speedRate = 1.0f;
    float scaledTime = 0.0f;
    float hp = kDefaultHp;
    float startHp = kDefaultHp;
    float maxHp = kDefaultHp;
    // Used up by damage before hp.
    float barrier = 0.0f;
    uint8_t isBigCharacter = 0;
    // The ground reference moved by root motion; the wall and distance limits act on it.
    Vector basePosition{0.0f, 0.0f, 0.0f, 1.0f};
    Vector anchorPosition{0.0f, 0.0f, 0.0f, 1.0f};
    float motionYaw = 0.0f;
    float lastScriptYaw = 0.0f;
    // The skeleton root in the world.
    Vector bodyPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Vector velocity{0.0f, 0.0f, 0.0f, 1.0f};
    float facing = 0.0f;
    std::array<float, 3> extraRotation{};
    // The blend source. Taken by an output, it may stay held (heldPreviousPose_) until a blend reads it.
    std::vector<Matrix> previousPose;
    uint8_t inputEnabled = 1;
    uint8_t active = 1;
    float pushBack = 0.0f;
    uint8_t landRequest = 0;
    uint8_t autoTurn = 1;
    RandomGenerator random{RandomGenerator::kStartupSeed};
    TurnTracker turnTracker;
    Physics physics;
    int64_t gravityOwner = kNoStateKey;
    Matrix linkMatrix;
    std::array<float, 3> centrePosition{};

    std::vector<SkillInfo> deck;
    int32_t deckReadPosition = 0;
    std::vector<SkillSlot> hand;
    int32_t skillSlotCount = kDefaultSkillSlots;
    // Not 0: the hand is never refilled.
    int32_t fixedHand = 0;
    uint8_t timeCardPoints = 0;
    int32_t cardUseCount = 0;
    SkillInfo currentSkill{0, 1};
    int32_t lastCardHit = -1;

    int32_t specialGauge = 0;
    // -1: no gauge.
    int32_t specialGaugeMax = kDefaultGaugeMax;
    uint8_t pinchFilled = 0;
    uint8_t specialReady = 0;
    uint8_t specialEnabled = 1;
    int32_t comboCount = 0;
    int32_t airComboCount = 0;
    int32_t comboActive = 0;
    int32_t comboHits = 0;
    uint8_t resetComboHits = 0;
    int32_t skillHits = 0;
    uint8_t guardLoop = 0;
    uint8_t downLatch = 0;
    // -1 none, 1 heavy, other values light.
    int32_t downKind = -1;
    uint8_t shiftEffectPending = 0;
    float modelScale = 1.0f;
    uint8_t rootFacing = 1;
    std::vector<std::string> sequenceQueue;
    std::vector<std::string> lateSequenceQueue;
    int32_t cardUsed = -1;
    uint8_t noDamageHit = 0;
    int32_t recoveryFrames = 0;
    int32_t frameAdvantage = 0;
    uint8_t advantageMeasured = 0;
    uint8_t measureRecovery = 0;
    uint8_t buffsEnabled = 0;
    // The following pose output settles the pose.
    uint8_t poseReset = 0;
    std::array<std::vector<int32_t>, 2> buffRequests;
    // When a combo ends, hp returns to startHp.
    uint8_t refillHp = 0;
    uint8_t damaged = 0;
    uint8_t surgeLatch = 0;
    uint8_t motionChanged = 0;
    uint8_t attribute = 0;
    // Share of previousPose in the motion-switch blend; 0 = no blend.
    float blendWeight = 0.0f;
    PlayerCharacter* opponent = nullptr;

    int32_t rootBone = 0;
    int32_t moveBone = 0;
    int32_t throwBone = -1;
    int32_t centreBone = 0;
    int32_t neckBone = 0;
    int32_t weaponBone01 = kNoBone;
    int32_t weaponBone09 = kNoBone;

    std::unique_ptr<CharacterMotHead> motHead;
    std::shared_ptr<external_component::CAnimationComponent> animation;
    std::unique_ptr<FingerController> fingers;
    std::unique_ptr<FaceController> face;
    std::unique_ptr<SwingController> swing;
    CharacterResourceSet resources;
    CharacterResourceSet opponentResources;
    std::shared_ptr<BattleCore::CharacterInput> input;
    std::vector<uint32_t> boneParents;

    float pendingDamage = 0.0f;
    // The damage of the hit reaction applied in this frame, 0 from the fighter's next frame: one
    // chance of a damage voice per reaction.
    float damageVoiceValue = 0.0f;
    // Damage values of the hits taken in this step.
    std::vector<int32_t> intList;
    int32_t eventSequenceId = -1;
    // Percent damage bonus while the special move is ready.
    int32_t specialDamageBonus = 0;
    // Into the player record, which outlives the fighter.
    const RecordStats* recordStats = nullptr;
    const SecondEffectValues* secondEffectValues = nullptr;
    // The input comes from a player (the host or the versus link).
    uint8_t playerControlled = 0;
    float wallCorrection = 0.0f;
    int32_t roundsWon = 0;
    int32_t roundsToWin = 1;
    // The common hit-reaction data ("YRD"), given by the round flow when it creates the fighter.
    PlayerYarareResourceHandle hitReactionData;
    uint8_t bodyGroupsEnabled = 1;

    // The two-fighter step: the throw link the extension functions fill and the pair hands over.
    ThrowLink grabLink;

    // Extension functions (fighter_ex_func.cpp).
    // The motion script's `ExFunc` entry, registered with the motion head at binding: runs the
    // handler of the call's id with the arguments after the id. Unknown ids do nothing.
    static void dispatchExFunc(CharacterMotHead::ExFuncInfo& info, void* fighter);
    // Plays the queued event sequences, the late queue after the other, then empties both.
    void startQueuedSequences();
    // Drops the name from both sequence queues and its events from the event queue.
    void cancelSequence(const char* name);

    // Buffs (buff_controller.cpp): four slots, ticked by the two-fighter step while buffsEnabled is
    // set; buffRequests land here at the following preUpdate.
    BuffController buffs;

    // Hit groups and hit callbacks (fighter_hit_groups.cpp, fighter_hit_callbacks.cpp).
    class YarareHitCallback;
    class BodyHitCallback;
    class ShowcaseHitCallback;
    // Puts every group of the body hit data where it belongs: attack parts to the attack manager,
    // body, push and floor-sensor groups to the hit-check manager with the fighter's callbacks.
    // Removes the previous groups first; nothing without a hit-check manager.
    void registerHitGroups();
    void unregisterHitGroups();
    // The received-hit entry of the attack, created when absent.
    ReceivedHit& addReceivedHit(const std::shared_ptr<PlayerAttackObject>& attack);
    std::unique_ptr<PlayerAttackObjectManager> attackManager =
        std::make_unique<PlayerAttackObjectManager>(this);
    FighterHitGroups hitGroups;

    // Hit reactions (player_yarare.cpp).
    // The attack that hit the fighter in this step, and the one whose reaction it is in.
    std::shared_ptr<PlayerAttackObject> currentAttack;
    std::shared_ptr<PlayerAttackObject> reactionAttack;
    YarareHistory hitHistory;
    // Gives every received hit its situation or drops it.
    void classifyReceivedHits();
    // Builds the hit history from the received hits; the effects wait for applyYarare.
    void decideYarare();
    // Applies the record at that index of the hit history (0 newest); false outside it.
    bool applyYarare(int32_t index);
    bool hasReactingHit() const;
    // The direction index and sector angle of the reaction, and the yaw (turns) the hit came from.
    YarareDirection selectReactionDirection(const PlayerAttackObject& attack, uint8_t directionRule,
                                            const PlayerYarareRecord& reaction, float* hitYaw) const;
    // Kept between steps so that deciding allocates nothing once the strings have their room.
    YarareRecord yarareWork;
    YarareRecord yarareRollback;

private:
    // Whether the per-frame slots run.
    bool isLoadedAndActive() { return active != 0 && isResourceLoaded(); }
    // The hand size a slot count asks for, kept within what a hand can hold.
    size_t handSize() const;
    void bindBones();
    void bindMotionScript(const char* idText);
    void bindControllers(const char* idText);
    // Parts of update.
    void moveBody(float timeScale);
    void queueMotionChange(const char* endedName);
    void applyRootMotion(const kvAnimation::vgVector& rootDelta);
    void placeFromRoot(const Matrix& world, float rootYaw, bool motionChanged);
    void blendPose();
    void postStateEvents(bool motionChanged);
    void endCombo();
    // The world matrix of the rotation, the body position and the model scale.
    Matrix bodyWorldMatrix() const;
    // The bone's evaluated matrix; the identity outside the skeleton, the world matrix without one.
    Matrix outputBone(int32_t bone) const;
    // Bones the animation has now; 0 without an animation.
    int32_t animationBoneCount() const;
    // Kept between updates so that a running round allocates nothing.
    std::vector<Matrix> poseSnapshot_;
    // What previousPose stands for after an output that took it: the component's held secondary
    // buffer, whose first heldPreviousCount_ matrices are the animation matrices from before the
    // secondary motion (it moves no bone of group 0). Copied in only when a blend reads it.
    std::shared_ptr<const std::vector<Matrix>> heldPreviousPose_;
    size_t heldPreviousCount_ = 0;
    void takeHeldPreviousPose();
    // The pose blend's inverses of the current parents, each kept until its bone is rewritten.
    std::vector<Matrix> blendParentInverse_;
    std::vector<uint8_t> blendInverseKept_;
    // The previous pose's bones relative to their parents (the pose blend's first pass), and the
    // pose and parents they were taken from: they are kept while both stay the same to the bit.
    std::vector<Matrix> blendLocalPrevious_;
    std::vector<Matrix> blendLocalSource_;
    std::vector<uint32_t> blendLocalParents_;
    // The root bone of a fighter without a skeleton, placed at every update.
    Matrix rootPose_;
};
