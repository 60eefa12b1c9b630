/*
 * Runs one side of an online battle: VersusSide starts and steps the host, FightTrace digests the
 * fighting frames, and VersusLink settles the match end with the peer. The engine's callbacks only
 * record a status or raise a flag, which the link acts on in afterStep once the engine step is
 * done. They find their link through one static pointer, so starting, stepping, restarting and
 * finishing a side first make its link current.
 */
#include "apps/battle_runner_versus.h"

#include <cstring>
#include <utility>

namespace BattleRunner {

namespace {
// The engine mode of a versus battle.
constexpr int kModeVersus = 2;
// The status the manager reports when the link is gone.
constexpr int kStatusLinkClosed = 99;
}  // namespace

VersusLink*& VersusLink::current() {
    static VersusLink* link = nullptr;
    return link;
}

void VersusLink::installManager(VersusRole role, const BattleCoreNetworkTransport& transport) {
    makeCurrent();
    engine_.NetworkSetPathKind(2, &transport);
    engine_.NetworkCreateManager();
    if (role == VersusRole::Join) engine_.NetworkEndOperation();
    statuses_.clear();
    nextBattle();
    closed_ = false;
    engine_.NetworkSetStatusCallback([](int status) {
        if (VersusLink* link = current()) link->statuses_.push_back(status);
    });
    engine_.NetworkSetDataCallback([] {
        if (VersusLink* link = current()) link->matchEnded_ = true;
    });
}

// Leaves rematchWanted_ as it is, so the wish carries into the next battle until
// wantRematch(false).
void VersusLink::nextBattle() {
    matchEnded_ = false;
    result_ = {};
    endSent_ = false;
    rematchSent_ = false;
}

void VersusLink::afterStep() {
    makeCurrent();
    if (!matchEnded_ || closed_) return;
    // Taken once, ahead of the rematch request and the disconnect below.
    if (!result_.known) {
        result_.known = true;
        result_.winner = engine_.GameGetWinner();
        for (int side = 0; side < 2; ++side) result_.roundsWon[side] = engine_.PlayerGetRoundsWon(side);
    }
    if (rematchWanted_) {
        if (!rematchSent_) engine_.NetworkSendRematch();
        rematchSent_ = true;
        return;
    }
    if (!endSent_) {
        engine_.NetworkSendFreeString(kEndText, static_cast<int>(std::strlen(kEndText)));
        endSent_ = true;
    }
    int flag = 0, size = 0;
    const void* bytes = engine_.NetworkReceiveFreeString(&flag, &size);
    // The size is compared first, so memcmp runs only on exactly 11 bytes; with anything else the
    // next step polls again.
    if (flag == 1 && size == static_cast<int>(std::strlen(kEndText)) &&
        std::memcmp(bytes, kEndText, size) == 0) {
        engine_.NetworkDisconnect();
        closed_ = true;
    }
}

bool VersusLink::linkClosed() const {
    for (const int status : statuses_)
        if (status == kStatusLinkClosed) return true;
    return false;
}

void FightTrace::afterStep(const Host& host) {
    const EngineEntries& engine = host.engine();
    // The two sides may wait for different numbers of steps, so counting stalled ones would make
    // equal fights digest differently.
    if (!host.sceneReady() || engine.GameIsStalled() != 0 || engine.GameIsBattleActive() == 0) return;
    for (int side = 0; side < 2; ++side) {
        const FighterPosition position = FighterPosition::read(engine, side);
        digest_.addValue(position.x);
        digest_.addValue(position.y);
        digest_.addValue(position.z);
        digest_.addValue(engine.PlayerGetHp(side));
    }
    ++frames_;
}

VersusSide::VersusSide(Host& host, VersusRole role) : host_(host), role_(role), link_(host.engine()) {}

void VersusSide::start(const BattleSetup& setup, const BattleCoreNetworkTransport& transport,
                       const KeyScript* ownKeys, std::function<void(const EventRecord&)> observer) {
    link_.installManager(role_, transport);
    BattleSetup own = setup;
    own.mode = kModeVersus;
    // For example hp {100, 80} becomes {80, 100}, which puts player 2 at index 0.
    if (role_ == VersusRole::Join) {
        std::swap(own.characterId[0], own.characterId[1]);
        std::swap(own.hp[0], own.hp[1]);
        std::swap(own.rules[0], own.rules[1]);
    }
    observer_ = std::move(observer);
    host_.eventSink = [this](const EventRecord& event) {
        events_.addUnframed(event);
        if (observer_) observer_(event);
    };
    // Stored after the swap, so restart() must not swap again; the keys stay a bare pointer and
    // have to outlive every restart.
    setup_ = own;
    keys_ = ownKeys;
    host_.startBattle(own, ownKeys, nullptr);
}

void VersusSide::restart() {
    link_.makeCurrent();
    link_.nextBattle();
    // Cleared before startBattle, so any event raised during the start counts towards the new
    // battle.
    trace_ = FightTrace{};
    events_ = EventDigest{};
    host_.startBattle(setup_, keys_, nullptr);
}

bool VersusSide::stalled() const {
    return host_.sceneReady() && host_.engine().GameIsStalled() != 0;
}

void VersusSide::step() {
    link_.makeCurrent();
    host_.advance(true);
    trace_.afterStep(host_);
    link_.afterStep();
}

void VersusSide::finish() {
    link_.makeCurrent();
    // The sink captures this side, so it is dropped before the manager goes down and later events
    // reach neither digest nor observer.
    host_.eventSink = nullptr;
    host_.engine().NetworkDestroyManager();
}

}  // namespace BattleRunner
