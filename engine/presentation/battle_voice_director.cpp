#include "presentation/battle_voice_director.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/face_controller.h"
#include "presentation/voice_controller.h"
#include "presentation/voice_speaker.h"

namespace BattleVoiceDirector {
namespace {

constexpr int32_t kPlayerCount = VoiceController::kPlayerCount;

// Frame flags: a kiai was voiced (or silenced), a cry was voiced.
constexpr uint32_t kFlagKiai = 1u << 3;
constexpr uint32_t kFlagCry = 1u << 4;

constexpr uint32_t kFieldMask = 0xFFF;
// A timed kiai variant that stands for "the host picks".
constexpr int32_t kTimedRandomVariant = 998;

// Shouts and cries: the face changes at once and is back to neutral a few frames later.
constexpr int32_t kShoutFace = 4;
constexpr int32_t kPainFace = 2;
constexpr float kFaceFadeFrames = 2.0f;
constexpr float kNeutralDelayFrames = 5.0f;
constexpr float kNeutralFadeFrames = 10.0f;

// Attack voices: strong attacks shout the second attack kind; damage voices likewise by value.
constexpr float kStrongAttackVoice = 60.0f;
constexpr float kStrongDamageVoice = 30.0f;

// Character sounds and hit sound ids.
constexpr int32_t kSwingSound = 39;
constexpr int32_t kSpecialSwingSound = 40;

// Kiai codes arrive at most one a frame and live until the motion ends; a motion script that
// keeps posting them in one long motion must not grow the list without bound.
constexpr size_t kMaxTimedVoices = 32;

struct TimedVoice {
    bool done = false;
    float frame = 0.0f;
    int32_t variant = 0;
};

struct PlayerVoiceState {
    int32_t hitSoundId = -1;
    int32_t attackIndex = 0;
    bool swingDone = false;
    bool attackVoiceDone = false;
    std::array<TimedVoice, kMaxTimedVoices> timed{};
    size_t timedCount = 0;
};

bool g_initialised = false;
std::array<PlayerVoiceState, kPlayerCount> g_players;

bool isPlayer(int32_t playerIndex) {
    return playerIndex >= 0 && playerIndex < kPlayerCount;
}

// Truncated toward zero; a value that is not a number counts as 0.
float truncated(float value) {
    return std::isnan(value) ? 0.0f : std::trunc(value);
}

bool isEvenDraw() {
    return (engineRandom.next() & 1) == 0;
}

// Keeps the voices still due in order; false when there is no room even then.
bool makeRoomForTimedVoice(PlayerVoiceState& player) {
    if (player.timedCount < kMaxTimedVoices) return true;
    size_t kept = 0;
    for (size_t i = 0; i < player.timedCount; ++i) {
        if (!player.timed[i].done) player.timed[kept++] = player.timed[i];
    }
    player.timedCount = kept;
    return kept < kMaxTimedVoices;
}

void playTimedVoices(PlayerVoiceState& player, VoiceSpeaker& fighter) {
    const float frame = fighter.voiceMotionFrame();
    for (size_t i = 0; i < player.timedCount; ++i) {
        TimedVoice& voice = player.timed[i];
        if (voice.done || voice.frame > frame) continue;
        queueVoice(kVoiceKiai, &fighter,
                   voice.variant == kTimedRandomVariant ? kRandomVariant : voice.variant, false);
        voice.done = true;
    }
}

void readVoiceCodes(int32_t slot, PlayerVoiceState& player, VoiceSpeaker& fighter, uint32_t& flags) {
    const bool alive = fighter.voiceHp() > 0.0f;
    for (const uint32_t code : VoiceController::requests(slot)) {
        const uint32_t field = code & kFieldMask;
        const int32_t variant = static_cast<int32_t>(field);
        switch (code >> 24) {
            case kCodeKiai: {
                if (!alive) break;
                // One kiai a frame; a second one ends the frame's codes.
                if (flags & kFlagKiai) return;
                flags |= kFlagKiai;
                if (code == kSilentKiaiCode) break;
                const uint32_t atFrame = (code >> 12) & kFieldMask;
                if (atFrame == kAtOnceFrame) {
                    queueVoice(kVoiceKiai, &fighter, variant, false);
                } else if (makeRoomForTimedVoice(player)) {
                    player.timed[player.timedCount++] = {false, static_cast<float>(atFrame), variant};
                }
                break;
            }
            case kCodeCry:
                if (code == kSilentCryCode || !alive) break;
                if (flags & kFlagCry) return;
                flags |= kFlagCry;
                queueVoice(kVoiceCry, &fighter, variant, false);
                break;
            case kCodeHitSound:
                player.hitSoundId = variant;
                break;
            case kCodeCharacterSound:
                queueCharacterSound(variant, fighter.voicePlayer());
                break;
            default:
                break;
        }
    }
}

void decideAttackVoice(PlayerVoiceState& player, VoiceSpeaker& fighter, bool motionStart, uint32_t flags) {
    if (!motionStart || player.attackVoiceDone) return;
    const float voice = fighter.getActiveAttackDamage(player.attackIndex);
    if (!(voice > 0.0f) || fighter.isActiveAttackDamageMode1(player.attackIndex)) return;
    // A kiai of this frame (or its silent code) stands in for the shout.
    if (!(flags & kFlagKiai) && isEvenDraw())
        queueVoice(voice >= kStrongAttackVoice ? kVoiceAttack2 : kVoiceAttack1, &fighter, kRandomVariant,
                   false);
    player.attackVoiceDone = true;
}

void decideDamageVoice(VoiceSpeaker& fighter) {
    const float value = fighter.voiceDamageValue();
    if (!(value > 0.0f) || !(fighter.voiceHp() > 0.0f)) return;
    if (isEvenDraw())
        queueVoice(value < kStrongDamageVoice ? kVoiceDamage1 : kVoiceDamage2, &fighter, kRandomVariant,
                   false);
}

bool isSpecialAttackType(int32_t type) {
    return (type >= 107 && type <= 110) || type > 112;
}

int32_t hitSoundFor(float voice, bool special) {
    const float c = truncated(voice);
    if (special) {
        if (c < 16.0f) return 12;
        if (c < 23.0f) return 11;
        return 10;
    }
    if (c < 8.0f) return 14;
    if (c < 15.0f) return 21;
    if (c < 25.0f) return 23;
    return 20;
}

void decideSwingAndHitSound(PlayerVoiceState& player, VoiceSpeaker& fighter) {
    const int32_t index = player.attackIndex;
    const float voice = fighter.getActiveAttackDamage(index);
    const bool special = isSpecialAttackType(fighter.getActiveAttackPart(index));
    const bool started = fighter.hasActiveAttackStarted(index);
    if (voice > 0.0f && !player.swingDone && started && !fighter.isActiveAttackDamageMode1(0)) {
        queueCharacterSound(special ? kSpecialSwingSound : kSwingSound, fighter.voicePlayer());
        player.swingDone = true;
    } else if (player.swingDone && !started) {
        player.swingDone = false;
    }
    player.hitSoundId = hitSoundFor(voice, special);
    // Past the end of the active list nothing has started, so the index stops there.
    if (started) ++player.attackIndex;
}

void updatePlayer(int32_t slot, VoiceSpeaker* fighter) {
    PlayerVoiceState& player = g_players[static_cast<size_t>(slot)];
    if (!fighter) {
        player.hitSoundId = -1;
        VoiceController::clearRequests(slot);
        return;
    }
    const bool motionStart = fighter->voiceMotionStarted();
    if (motionStart) {
        player.attackIndex = 0;
        player.swingDone = false;
    } else {
        player.attackVoiceDone = false;
    }
    uint32_t flags = 0;
    player.hitSoundId = -1;
    // Before the codes: a kiai posted in the frame its motion starts belongs to that motion.
    if (motionStart) player.timedCount = 0;
    playTimedVoices(player, *fighter);
    readVoiceCodes(slot, player, *fighter, flags);
    decideAttackVoice(player, *fighter, motionStart, flags);
    decideDamageVoice(*fighter);
    if (player.hitSoundId == -1) decideSwingAndHitSound(player, *fighter);
    VoiceController::clearRequests(slot);
}

// Nothing of an earlier battle plays or sounds in the following one.
void resetPlayers() {
    for (PlayerVoiceState& player : g_players) {
        player.hitSoundId = -1;
        player.attackIndex = 0;
        player.swingDone = false;
        player.attackVoiceDone = false;
        player.timedCount = 0;
    }
    for (int32_t slot = 0; slot < kPlayerCount; ++slot) VoiceController::clearRequests(slot);
}

}  // namespace

void initVoiceDirector() {
    if (g_initialised) return;
    resetPlayers();
    VoiceController::reserveRequests();
    VoiceController::initEventTable();
    g_initialised = true;
}

void clearVoiceDirector() {
    VoiceController::clearEventTable();
    resetPlayers();
    g_initialised = false;
}

bool isInitialised() {
    return g_initialised;
}

void updateVoiceDirector(VoiceSpeaker* fighter0, VoiceSpeaker* fighter1) {
    if (!g_initialised) return;
    updatePlayer(0, fighter0);
    updatePlayer(1, fighter1);
}

void queueVoice(int32_t kind, VoiceSpeaker* fighter, int32_t variant, bool noFace) {
    if (!fighter || !g_initialised) return;
    const char* name = VoiceController::eventName(kind);
    if (!name) return;
    EventQueue::post(name, fighter->voicePlayer(), std::make_unique<EventManager::Holder<int32_t>>(variant));
    if (noFace || !fighter->voiceFace()) return;
    FaceController& face = *fighter->voiceFace();
    switch (kind) {
        case kVoiceAttack1:
        case kVoiceAttack2:
        case kVoiceKiai:
            face.setExpression(kShoutFace, kFaceFadeFrames);
            break;
        case kVoiceDamage1:
        case kVoiceDamage2:
        case kVoiceCry:
            face.setExpression(kPainFace, kFaceFadeFrames);
            break;
        default:
            return;
    }
    face.scheduleExpression(FaceController::kDefaultExpression, kNeutralDelayFrames, kNeutralFadeFrames);
}

void playKiaiVoice(VoiceSpeaker* fighter, int32_t variant, bool noFace) {
    queueVoice(kVoiceKiai, fighter, variant, noFace);
}

void playCryVoice(VoiceSpeaker* fighter, int32_t variant, bool noFace) {
    queueVoice(kVoiceCry, fighter, variant, noFace);
}

void queueCharacterSound(int32_t soundId, int32_t playerIndex) {
    EventQueue::post(kCharacterSoundEvent, playerIndex,
                     std::make_unique<EventManager::Holder<int32_t>>(soundId));
}

void pushVoiceCode(const VoiceSpeaker* fighter, uint32_t code) {
    VoiceController::addRequest(fighter, code);
}

int32_t getHitSoundId(int32_t playerIndex) {
    return isPlayer(playerIndex) ? g_players[static_cast<size_t>(playerIndex)].hitSoundId : -1;
}

}  // namespace BattleVoiceDirector
