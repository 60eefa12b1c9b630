#pragma once
// What the two-fighter step asks of a fighter beyond its per-frame slots: its motion script, the
// attacks that hit it and the ones it runs, its hit records, hold placement, queued sequences, buffs
// and card points. The defaults forward to the fighter, which has every operation, and measure the
// advantage themselves. Tests replace single answers.
#include <cstddef>
#include <cstdint>
#include <memory>

class CharacterMotHead;
class PlayerAttackObject;
class PlayerCharacter;

class FighterPairHooks {
public:
    virtual ~FighterPairHooks() = default;

    // The hooks a pair uses unless given others; they live as long as the process.
    static FighterPairHooks& defaults();

    // The fighter's motion script; null without one.
    virtual CharacterMotHead* motionOf(PlayerCharacter& fighter);
    // The attack that hit the fighter in this step, and the one its current hit reaction answers.
    virtual const PlayerAttackObject* hitAttackOf(const PlayerCharacter& fighter);
    virtual const PlayerAttackObject* reactionAttackOf(const PlayerCharacter& fighter);
    // The hits the fighter received in this step, in order.
    virtual size_t receivedHitCount(const PlayerCharacter& fighter);
    virtual const PlayerAttackObject* receivedHit(const PlayerCharacter& fighter, size_t index);
    // The attack at a position of the fighter's active list; empty beyond it.
    virtual std::shared_ptr<PlayerAttackObject> activeAttackOf(PlayerCharacter& fighter, int32_t index);

    // The newest hit record of the fighter exists and was reacted to.
    virtual bool hasReactingHit(const PlayerCharacter& fighter);
    // Applies the hit record at that position of the history (0 = newest).
    virtual void applyYarare(PlayerCharacter& fighter, int32_t index);
    // Frames until the fighter recovers and its frame advantage over the opponent.
    virtual void measureAdvantage(PlayerCharacter& fighter);
    virtual void placeOnHolder(PlayerCharacter& held, PlayerCharacter& holder);
    // Starts the event sequences the fighter queued during the step and empties its queues.
    virtual void startQueuedSequences(PlayerCharacter& fighter);
    // The fighter's buff slots tick once (only while its buffs are enabled).
    virtual void tickBuffs(PlayerCharacter& fighter, float timeScale);

    // Card points by damage and by time (PlayerCharacter::addCardPoints, addCardPointsByTime).
    virtual void addCardPoints(PlayerCharacter& fighter, int32_t points);
    virtual void addCardPointsByTime(PlayerCharacter& fighter, float timeScale);
};

// A frame count from a data value: 0 for a value that is not a number, limited to the int32 range.
int32_t toFrameCount(float frames);
