#pragma once
// One side of a versus battle for the battle runner. The link runs over a byte transport of the
// host's (the runner's is the platform's loopback stream, a test's may be an in-memory pair). The
// host side plays player 1; the joining side ends the operation and plays player 2. When its
// battle has ended each side sends the peer a free string and closes the link once the peer's has
// come, so neither leaves while the other still needs its keys.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "apps/battle_runner_engine.h"
#include "apps/battle_runner_host.h"
#include "battle_core.h"

namespace BattleRunner {

enum class VersusRole { None, Host, Join };

// What the engine's network callbacks report to one side.
class VersusLink {
public:
    static constexpr const char kEndText[] = "battle over";

    explicit VersusLink(const EngineEntries& engine) : engine_(engine) {}

    // Chooses the transport as the path of the next versus manager and creates it. The transport's
    // context must outlive the manager.
    void installManager(VersusRole role, const BattleCoreNetworkTransport& transport);
    // After every engine step: once the battle ended, ask the peer for a rematch while one is wanted;
    // otherwise tell the peer and close when it has ended too.
    void afterStep();
    // The next match end asks for a rematch instead of ending the link.
    void wantRematch(bool wanted) { rematchWanted_ = wanted; }
    // A new battle on the same link: its match end is still to come.
    void nextBattle();
    // The network callbacks are plain functions: call before the engine may report.
    void makeCurrent() { current() = this; }

    bool linkClosed() const;
    const std::vector<int>& statuses() const { return statuses_; }

    // The match's winner (0 or 1, 2 for a draw) and rounds won by side, read at the match end
    // before anything is torn down; unknown until then.
    struct MatchResult {
        bool known = false;
        int winner = -1;
        int roundsWon[2] = {0, 0};
    };
    const MatchResult& result() const { return result_; }

private:
    static VersusLink*& current();

    const EngineEntries& engine_;
    std::vector<int> statuses_;
    bool matchEnded_ = false;
    MatchResult result_;
    bool endSent_ = false;
    bool closed_ = false;
    bool rematchWanted_ = false;
    bool rematchSent_ = false;
};

// A digest of what both fighters did on every fighting frame the engine stepped: positions and
// hit points, the host's player (side 0 on both) first. Frames outside the fight are left out: the
// two sides place the fighters at different steps while setting up. Equal on both sides only when
// both played the same keys on the same frames.
class FightTrace {
public:
    void afterStep(const Host& host);
    std::string text() const { return digest_.text(); }
    int64_t frames() const { return frames_; }

private:
    EventDigest digest_;
    int64_t frames_ = 0;
};

// One side's battle, stepped by its caller: a program steps one side until it ends, a test may
// alternate two sides in one thread. Its own player goes to the engine as player index 0 with its
// key script on host input 0; the manager takes the peer's record and keys from the link.
class VersusSide {
public:
    VersusSide(Host& host, VersusRole role);

    // Creates the manager over the transport and starts the battle. The setup gives player 1 as
    // side 0 and player 2 as side 1; the joining side swaps them. Events go to the digest and then
    // to the observer, when given.
    void start(const BattleSetup& setup, const BattleCoreNetworkTransport& transport,
               const KeyScript* ownKeys, std::function<void(const EventRecord&)> observer = nullptr);
    // One engine step. The engine is waiting for the peer's keys when stalled() was true before it.
    void step();
    bool stalled() const;
    // The battle sequence has finished, or a pack was refused.
    bool over() const { return host_.finished() || host_.refusedPack(); }
    // Destroys the manager, closing the link.
    void finish();
    // Asks the peer for a rematch at the match end instead of closing the link.
    void wantRematch(bool wanted) { link_.wantRematch(wanted); }
    // Once the rematch is agreed and the battle sequence has finished (over()): battle 2 on the same
    // link, the host restarting the mode with the same set-up and keys. The trace and the event
    // digest start over for it.
    void restart();

    bool linkClosed() const { return link_.linkClosed(); }
    const VersusLink::MatchResult& result() const { return link_.result(); }
    const FightTrace& trace() const { return trace_; }
    // Every event without its frame: a side counts the steps it waited as frames.
    const EventDigest& events() const { return events_; }
    // The side's own player: 0 for the host, 1 for the joining side.
    int ownPlayer() const { return role_ == VersusRole::Join ? 1 : 0; }

private:
    Host& host_;
    VersusRole role_;
    VersusLink link_;
    FightTrace trace_;
    EventDigest events_;
    std::function<void(const EventRecord&)> observer_;
    BattleSetup setup_;
    const KeyScript* keys_ = nullptr;
};

}  // namespace BattleRunner
