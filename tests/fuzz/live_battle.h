#pragma once
// A battle that stays up across fuzz inputs: the battle runner's host serves the sample data through
// the C entry points, plays a local battle without a time limit and with plenty of hit points, and
// steps it until the fight runs. A battle that has ended (or stalled) is started again. Inputs then
// act on a running fight, so a finding may depend on the inputs before it.
#include <cstdint>
#include <memory>
#include <optional>

#include "apps/battle_runner_host.h"

namespace livefuzz {

class LiveBattle {
public:
    // The one battle of the process, set up at the first call. It is never torn down: at exit the
    // engine's thread-local buffers are destroyed before static objects, so a teardown from a static
    // destructor would flush events into freed storage.
    static LiveBattle& instance() {
        static LiveBattle* const battle = new LiveBattle();
        return *battle;
    }

    BattleRunner::Host& host() { return *host_; }

    // Steps until the fight is running, starting a new battle when the last one has ended or has not
    // been fighting for a while. False when the fight could not be reached.
    bool ensureFighting() {
        if (BattleCoreGameIsBattleActive()) {
            idleSteps_ = 0;
            return true;
        }
        if (!host_->finished() && ++idleSteps_ < kIdleStepLimit) return true;
        idleSteps_ = 0;
        host_->startBattle(setup_, nullptr, nullptr);
        for (int i = 0; i < kStartStepLimit; ++i) {
            advance(true);
            if (BattleCoreGameIsBattleActive()) return true;
        }
        return false;
    }

    void step() { advance(false); }

private:
    static constexpr int kStartStepLimit = 3000;
    // Steps without a running fight (a round end, a win pose) before the battle starts over.
    static constexpr int kIdleStepLimit = 600;

    LiveBattle() : data_(BATTLE_DATA_DIR) {
        setup_.mode = BattleRunner::kModeBattleWithoutIntro;
        setup_.roundSeconds = 0;
        setup_.hp[0] = setup_.hp[1] = 100000.0f;
        host_ = std::make_unique<BattleRunner::Host>(data_, 1u);
        host_->setReadState(false);
        host_->initialise(kStartStepLimit);
        host_->startBattle(setup_, nullptr, nullptr);
        for (int i = 0; i < kStartStepLimit && !BattleCoreGameIsBattleActive(); ++i) advance(true);
    }

    // One engine step; what the host collected is dropped, so a long run does not grow.
    void advance(bool letLoadersRun) {
        host_->advance(letLoadersRun);
        host_->takeEvents();
        host_->takeResourceNotes();
    }

    BattleRunner::DataFolder data_;
    BattleRunner::BattleSetup setup_;
    std::unique_ptr<BattleRunner::Host> host_;
    int idleSteps_ = 0;
};

}  // namespace livefuzz
