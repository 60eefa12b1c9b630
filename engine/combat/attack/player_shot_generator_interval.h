#pragma once
// The object of every attack whose record has a kind of 2 or more: it emits a number of shots at a
// fixed interval (area shots for kind 4, tracking shots otherwise), spreads them in yaw and pitch,
// forwards later placement changes to the shots still out, and stays alive while it has shots to
// emit or any emitted shot exists. It is never active in the hit checks itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/sys/fixed_block_pool.h"
#include "combat/attack/player_attack_object.h"

class PlayerShotGeneratorInterval final : public PlayerAttackObject {
public:
    class Serializer;

    // More shots than this never leave in one step, whatever the record asks; the rest follow in
    // the steps after.
    static constexpr int32_t kMaxShotsPerStep = 64;
    // Live shots of one generator and of one fighter (all its generators) never exceed these: a
    // shot due past either limit is not created, though it counts as emitted, so the record's
    // volley keeps its timing and everything else it does.
    static constexpr int32_t kMaxLiveShotsPerGenerator = 64;
    static constexpr int32_t kMaxLiveShotsPerFighter = 96;
    // The ids of the shots in flight grow while a round runs: their storage comes from the pools.
    using ShotIds = std::vector<int32_t, KV::PoolAllocator<int32_t>>;

    // The attack manager's maker of shot attacks: a generator that takes its records in setup.
    static std::shared_ptr<PlayerAttackObject> create(AttackOwner* character,
                                                      const std::shared_ptr<State>& owner,
                                                      PlayerAttackObjectManager* manager);
    // Lets the attack managers start attacks of the shot kinds through create.
    static void registerFactory();

    // Copies the records and emits at once what leaves without waiting; the manager calls setup
    // right after.
    PlayerShotGeneratorInterval(AttackOwner* character, const std::shared_ptr<State>& owner,
                                PlayerAttackObjectManager* manager, const PlayerAttackHitData& hit,
                                const PlayerAttackData& attack, float startOffset);
    // Waits for its records: the first setup starts it as the full constructor would.
    PlayerShotGeneratorInterval(AttackOwner* character, const std::shared_ptr<State>& owner,
                                PlayerAttackObjectManager* manager);
    ~PlayerShotGeneratorInterval() override;

    void setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit, float startOffset) override;
    void setFlag0(bool on) override;
    bool update(HitCheckManager* hitCheck) override;
    void cancel() override { shotsLeft_ = 0; }
    void stop(bool /*immediately*/) override { shotsLeft_ = 0; }
    void setHeading(const Vector& direction) override;
    void setActive(bool on) override;
    void setPosition(const Vector& position) override;
    void setVelocity(const Vector& velocity) override;
    void setTargetPoint(const Vector& point) override;
    void setOrientation(const Vector& turns) override;
    std::unique_ptr<PlayerAttackObjectSerializer> createSerializer() const override;

    float getEmitTimer() const { return emitTimer_; }
    int32_t getShotsLeft() const { return shotsLeft_; }
    float getStartOffset() const { return startOffset_; }
    const ShotIds& getShotIds() const { return shotIds_; }

private:
    struct Override {
        Vector value{0.0f, 0.0f, 0.0f, 1.0f};
        uint8_t set = 0;
    };

    // The empty object of a snapshot restore.
    PlayerShotGeneratorInterval() = default;

    void start(const PlayerAttackData& attack, const PlayerAttackHitData& hit, float startOffset);
    // The emission loop of one step (dt already taken off the timer).
    void emitDue();
    void emitShot(const std::shared_ptr<State>& owner);
    // Drops the ids of shots the manager no longer knows: they never come back.
    void forgetEndedShots();
    Vector spawnPoint() const;
    Vector aimTarget() const;
    // Calls fn with every emitted shot the manager still finds.
    template <class Fn>
    void forEachShot(Fn&& fn) const;

    float emitTimer_ = 0.0f;
    int32_t shotsLeft_ = 0;
    float startOffset_ = 0.0f;
    ShotIds shotIds_;
    // The manager's departures when the ids were last checked; none for a list not checked yet.
    std::optional<uint64_t> checkedAt_;
    Override position_;
    Override velocity_;
    Override target_;
    Override heading_;
    Override orientation_;
    bool started_ = false;
};

class PlayerShotGeneratorInterval::Serializer : public PlayerAttackObjectSerializer {
public:
    explicit Serializer(const PlayerShotGeneratorInterval& generator);
    std::shared_ptr<PlayerAttackObject> create() const override;

private:
    float emitTimer_;
    int32_t shotsLeft_;
    float startOffset_;
    ShotIds shotIds_;
    Override position_, velocity_, target_, heading_, orientation_;
};
