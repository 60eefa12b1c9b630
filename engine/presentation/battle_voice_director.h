#pragma once
// The per-frame voice handling of both fighters: which voice and sound events the host plays for
// what each fighter did this frame (shouts as attacks begin, swing and hit sounds, the kiai and cry
// voices that motion scripts and event sequences ask for). It plays nothing itself; it queues
// named events whose cues come from the fighter's voice bank, and shouts and cries change the
// fighter's face for a moment. State is kept per player, for players 0 and 1.
#include <cstdint>

class VoiceSpeaker;

namespace BattleVoiceDirector {

// Voice kinds, the ids of the voice event table (VoiceController::eventName).
enum VoiceKind : int32_t {
    kVoiceAttack1 = 0,
    kVoiceAttack2 = 1,
    kVoiceDamage1 = 2,
    kVoiceDamage2 = 3,
    kVoiceKo = 4,
    kVoiceKiai = 5,
    kVoiceCry = 6,
    kVoiceDead = 7,
};

// A variant that lets the host pick a cue of the kind at random.
inline constexpr int32_t kRandomVariant = -1;

inline constexpr const char* kCharacterSoundEvent = "evt_sound_characterse";

// Voice codes posted by the motion scripts: kind in bits 24-31, a kiai's motion frame in bits
// 12-23 (kAtOnceFrame = now), the variant or sound id in bits 0-11.
inline constexpr uint32_t kCodeKiai = 2;
inline constexpr uint32_t kCodeCry = 3;
inline constexpr uint32_t kCodeHitSound = 7;
inline constexpr uint32_t kCodeCharacterSound = 11;
inline constexpr uint32_t kAtOnceFrame = 0xFFF;
// Voices nothing but counts as the frame's kiai, so the motion's random attack shout stays quiet.
inline constexpr uint32_t kSilentKiaiCode = 0x02FFF3E7;
inline constexpr uint32_t kSilentCryCode = 0x030003E7;

// Once until cleared: fresh per-player state and the voice event table. The battle and viewer
// sequencers call it when they are created, clearVoiceDirector when they are destroyed.
void initVoiceDirector();
void clearVoiceDirector();
bool isInitialised();

// Once per battle frame, player 0's fighter first. Nothing until initialised; a null fighter has
// its player's codes dropped.
void updateVoiceDirector(VoiceSpeaker* fighter0, VoiceSpeaker* fighter1);

// Queues the kind's voice event for the fighter's player with the variant, and unless noFace is
// set gives the fighter's face a shout (attack, kiai) or a pained look (damage, cry) that returns
// to neutral shortly after. Unknown kinds, a null fighter or a director not initialised: nothing.
void queueVoice(int32_t kind, VoiceSpeaker* fighter, int32_t variant, bool noFace);
void playKiaiVoice(VoiceSpeaker* fighter, int32_t variant, bool noFace);
void playCryVoice(VoiceSpeaker* fighter, int32_t variant, bool noFace);
// Queues "evt_sound_characterse" for the player with the sound id.
void queueCharacterSound(int32_t soundId, int32_t playerIndex);

// The motion scripts' voice codes, read at the following update; the same list as
// VoiceController::addRequest. Ignored for a player index other than 0 or 1.
void pushVoiceCode(const VoiceSpeaker* fighter, uint32_t code);

// The sound the player's clean hits make in this frame; -1 for none (and for other indexes).
int32_t getHitSoundId(int32_t playerIndex);

}  // namespace BattleVoiceDirector
