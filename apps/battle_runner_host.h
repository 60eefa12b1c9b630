#pragma once
// A host of the battle engine that goes through the C entry points only, as the game's battle scene
// does: it serves the engine's load requests from a folder of built packs, posts the set-up messages
// of a local battle, answers the scene-ready request and steps the engine at 60 Hz from a simulated
// clock. Header-only, shared by the battle runner and the battle benchmark.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "apps/battle_runner_engine.h"
#include "apps/battle_runner_events.h"
#include "apps/battle_runner_keys.h"
#include "apps/battle_runner_records.h"
#include "game/battle/bridge/battle_auto_player.h"
#include "battle_core.h"
#include "battle_core_messages.h"
#include "tools/datatool/player_record_builder.h"

namespace BattleRunner {

// "DRP": pack files; every other code the engine asks its host for names an engine asset.
inline constexpr int kPackType = 0x44525000;
inline constexpr float kStepSeconds = 1.0f / 60.0f;
inline constexpr int kStepsPerSecond = 60;

// Engine modes of a local battle.
inline constexpr int kModeNone = -1;
inline constexpr int kModeInitialise = 4;
inline constexpr int kModeBattle = 0;
inline constexpr int kModeBattleWithoutIntro = 3;
// Queued by the engine once both characters have loaded: the scene may set itself up now.
inline constexpr const char* kLoadFinishedEvent = "gamesys_load_character_finish";

// Pack files of a data folder, read once and kept for the engine (it may read them until the
// battle ends). Paths from the engine never leave the folder.
class DataFolder {
public:
    // No pack comes near this; a larger file is not data for the engine.
    static constexpr uintmax_t kMaxFileSize = 256u << 20;

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // True when the folder exists and is a directory.
    bool isUsable() const {
        std::error_code error;
        return std::filesystem::is_directory(root_, error);
    }

    // The bytes of a pack; null when the path is not a plain relative path inside the folder, or
    // names no regular file, or one that is too large or unreadable.
    const std::vector<uint8_t>* find(const std::string& path) {
        auto cached = files_.find(path);
        if (cached != files_.end()) return &cached->second;
        if (!isSafeRelativePath(path)) return nullptr;
        const std::filesystem::path full = root_ / std::filesystem::path(path);
        std::error_code error;
        if (!std::filesystem::is_regular_file(full, error)) return nullptr;
        const uintmax_t size = std::filesystem::file_size(full, error);
        if (error || size > kMaxFileSize) return nullptr;
        std::ifstream in(full, std::ios::binary);
        if (!in) return nullptr;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return nullptr;
        return &files_.emplace(path, std::move(bytes)).first->second;
    }

    // Relative, without "." or ".." parts, empty parts, backslashes or control characters.
    static bool isSafeRelativePath(const std::string& path) {
        if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
        for (char c : path) {
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') return false;
        }
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            const std::string_view part(path.data() + start, end - start);
            if (part.empty() || part == "." || part == "..") return false;
            start = end + 1;
        }
        return true;
    }

private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<uint8_t>> files_;
};

// What a battle is set up with.
struct BattleSetup {
    int mode = kModeBattle;
    int battleType = 0;
    // 0 or less: no time limit.
    int roundSeconds = 99;
    int characterId[2] = {2, 2};
    float hp[2] = {450.0f, 450.0f};
    // 0: the same as hp, so a fighter starts unhurt.
    float maxHp[2] = {0.0f, 0.0f};
    // 0 none; 1 to 6 the elements, some of which beat others.
    int attribute[2] = {0, 0};
    int stageId = 0;
    int stageParam = -1;
    // A side with a CPU group is played by the CPU with that group and action set.
    bool cpu[2] = {false, false};
    int cpuGroup[2] = {0, 0};
    int cpuActionSet[2] = {0, 0};
    // What each side's player record carries.
    PlayerRules rules[2] = {sampleRules(0), sampleRules(1)};
};

// A refused pack or a skipped pack record, as the engine's resource diagnostics report it.
struct ResourceNote {
    int kind = 0;
    int typeCode = 0;
    std::string path;
    std::string record;
    std::string reason;

    bool packRefused() const { return kind == BATTLECORE_RESOURCE_PACK_REFUSED; }
};

// What the game queries answer about the battle.
struct GameState {
    int winner = -1;
    int roundNumber = 0;
    float roundTime = -1.0f;
    int active = 0;
    int roundsWon[2] = {0, 0};
    float hp[2] = {0.0f, 0.0f};
};

// Where a fighter stands as the host sees it; unknown while the player has no fighter.
struct FighterPosition {
    bool known = false;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static FighterPosition read(int side) { return read(EngineEntries::linked(), side); }
    static FighterPosition read(const EngineEntries& engine, int side) {
        float xyz[3] = {};
        if (engine.PlayerGetPosition(side, xyz) == 0) return {};
        return {true, xyz[0], xyz[1], xyz[2]};
    }
};

class Host {
public:
    struct LoadCounts {
        int packs = 0;
        int assets = 0;
        int missing = 0;
    };

    // Registers the host interface (creating the engine) and installs the callbacks. With a seed
    // every random seed of the engine comes from it, so the same battle plays the same way; without,
    // from the system. The callbacks are plain functions, so one host per engine: hosts of separate
    // engine copies (see EngineEntries) take turns, each making itself the current one whenever it
    // calls its engine.
    explicit Host(DataFolder& data, std::optional<uint32_t> seed = std::nullopt,
                  const EngineEntries& engine = EngineEntries::linked())
        : data_(data), engine_(engine) {
        current() = this;
        engine_.EngineSetRandomSeed(seed ? 1 : 0, seed.value_or(0));
        engine_.EngineCreate();
        engine_.RegisterInterface(1);
        engine_.SetReleaseDataCallback(&Host::onReleaseData);
        engine_.SetReleaseEngineResourceCallback(&Host::onReleaseEngineResource);
        engine_.SetGetInputCallback(&Host::onGetInput);
        engine_.SetFrameBeginCallback(&Host::onFrameBegin);
        engine_.SetFrameEndCallback(&Host::onFrameEnd);
        engine_.SetEventCallback(&Host::onEvent);
        engine_.EngineSetScreenSize(1280, 720);
        // The sink's record is filled in place: with this room no event of a fight allocates.
        sinkRecord_.name.reserve(kEventNameRoom);
        sinkRecord_.payload.reserve(kEventPayloadRoom);
    }

    ~Host() {
        current() = this;
        engine_.EngineRequestMode(kModeNone);
        engine_.StopResourceRequests();
        engine_.EngineDestroy();
        engine_.UnregisterInterface();
        engine_.EngineSetRandomSeed(0, 0);
        current() = nullptr;
    }

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Loads the common battle data (engine mode 4). False when it is not ready within the steps
    // or, when given, the wall time.
    bool initialise(int64_t stepLimit, std::optional<std::chrono::steady_clock::duration> timeLimit = {}) {
        current() = this;
        engine_.EngineRequestMode(kModeInitialise);
        const auto start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < stepLimit; ++i) {
            if (timeLimit && std::chrono::steady_clock::now() - start > *timeLimit) break;
            advance(true);
            if (engine_.EngineIsTaskReady()) return true;
            // A failed list never loads: waiting on would only run out the steps.
            if (refusedPack_) return false;
        }
        return engine_.EngineIsTaskReady() != 0;
    }

    // Requests the battle mode, posts both players, the stage and the battle parameters, then the
    // start message.
    void startBattle(const BattleSetup& setup, const KeyScript* keys0, const KeyScript* keys1) {
        current() = this;
        engine_.EngineRequestMode(kModeNone);
        keys_[0] = keys0;
        keys_[1] = keys1;
        step_ = 0;
        frame_ = -1;
        loadFinished_ = false;
        sceneReadySent_ = false;
        started_ = false;
        state_ = GameState{};
        missing_.clear();
        refusedPack_.reset();
        engine_.EngineRequestMode(setup.mode);
        for (int side = 0; side < 2; ++side) {
            PlayerSetupBuilder& builder = players_[side];
            builder = PlayerSetupBuilder();
            builder.playerIndex(side)
                .characterId(setup.characterId[side])
                .hitPoints(setup.hp[side], setup.maxHp[side] > 0.0f ? setup.maxHp[side] : setup.hp[side])
                .attribute(setup.attribute[side]);
            // Without a CPU group the other side reads the host input of player 1, so its key
            // script drives it.
            if (setup.cpu[side])
                builder.cpu(setup.cpuGroup[side], setup.cpuActionSet[side]);
            else if (side == 1)
                builder.cpu(-1, 0);
            applyRules(setup.rules[side], builder);
            const BattlePlayerSetupRecord record = builder.record();
            engine_.EngineSendEvent(BATTLE_MESSAGE_SET_PLAYER, &record, sizeof record);
        }
        const BattleIntPairPayload stage{setup.stageId, setup.stageParam};
        engine_.EngineSendEvent(BATTLE_MESSAGE_SET_STAGE, &stage, sizeof stage);
        const BattleIntPairPayload params{setup.battleType, setup.roundSeconds};
        engine_.EngineSendEvent(BATTLE_MESSAGE_SET_BATTLE_PARAMS, &params, sizeof params);
        engine_.EngineSendEvent(BATTLE_MESSAGE_START, nullptr, 0);
        started_ = true;
    }

    // One simulated 1/60 s: an engine update, the load requests it raised, the scene-ready answer
    // once the characters have loaded, and the game state read back. Until the scene is ready the
    // engine's loader threads get a moment of wall time, as a real frame would give them: a sleep
    // when paced, else only a yield (nothing is shown, so nothing needs the frame's pace).
    bool advance(bool letLoadersRun) {
        current() = this;
        if (started_) {
            for (BattleAutoPlayer* player : autoPlayers_)
                if (player) player->decide();
        }
        const bool stepped = engine_.EngineUpdate(0, 0, kStepSeconds) != 0;
        if (stepped && started_) ++step_;
        serveRequests();
        pollResourceNotes();
        if (started_ && loadFinished_ && !sceneReadySent_) {
            engine_.EngineSendEvent(BATTLE_MESSAGE_NOTIFY_SCENE_READY, nullptr, 0);
            sceneReadySent_ = true;
        }
        if (started_ && readState_) readState();
        if (letLoadersRun && !sceneReadySent_) {
            if (paced_)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            else
                std::this_thread::yield();
        }
        return stepped;
    }

    // The whole battle sequence has finished (the engine reports its task ready).
    bool finished() const { return started_ && engine_.EngineIsTaskReady() != 0; }
    bool sceneReady() const { return sceneReadySent_; }
    // The entry points of the engine this host drives.
    const EngineEntries& engine() const { return engine_; }
    // Whether loading steps sleep as a shown frame would (the default) or only yield.
    void setPaced(bool paced) { paced_ = paced; }
    int64_t step() const { return step_; }
    int64_t frame() const { return frame_; }
    const GameState& state() const { return state_; }
    const LoadCounts& loads() const { return loads_; }
    // Pack paths the folder could not serve since the battle (or the initialisation) started.
    const std::vector<std::string>& missingPacks() const { return missing_; }
    // Refused packs and skipped records the engine reported since the last call, oldest first.
    std::vector<ResourceNote> takeResourceNotes() { return std::exchange(notes_, {}); }
    // The first pack the engine refused since the battle (or the initialisation) started: its list
    // has failed, so the battle will not load.
    const std::optional<ResourceNote>& refusedPack() const { return refusedPack_; }
    // Size of the data folder's file for a pack path; none when the folder cannot serve it.
    std::optional<size_t> packFileSize(const std::string& path) {
        const std::vector<uint8_t>* bytes = data_.find(path);
        return bytes ? std::optional<size_t>(bytes->size()) : std::nullopt;
    }
    // The side's keys come from the autoplayer instead of its key script; null gives them back.
    // The autoplayer decides between engine steps, reading the player queries.
    void setAutoPlayer(int side, BattleAutoPlayer* player) {
        if (side == 0 || side == 1) autoPlayers_[side] = player;
    }
    // A key word that stands in for the side's key script or autoplayer until cleared (a fuzzer
    // drives the keys directly).
    void overrideKeys(int side, std::optional<uint32_t> word) {
        if (side == 0 || side == 1) keyOverride_[side] = word;
    }
    // Whether the game state is read back after every step (the benchmark turns it off).
    void setReadState(bool on) { readState_ = on; }

    // Events since the last call, oldest first.
    std::vector<EventRecord> takeEvents() { return std::exchange(events_, {}); }
    // Called for every event as it arrives instead of collecting it, when set.
    std::function<void(const EventRecord&)> eventSink;

    // The engine's event callback, installed by the constructor; a program that wraps it installs
    // its own and calls this one.
    static void onEvent(const char* name, int value, const void* payload, int size, int a, int b) {
        Host* host = current();
        if (!host) return;
        // A sink sees each record only while it is called, so one record serves every event.
        EventRecord fresh;
        EventRecord& record = host->eventSink ? host->sinkRecord_ : fresh;
        // The step in progress: the counter moves on once the update returns.
        record.step = host->step_ + 1;
        record.frame = host->frame_;
        fillEventRecord(record, name ? name : "", value, payload, size);
        record.a = a;
        record.b = b;
        if (record.name == kLoadFinishedEvent) host->loadFinished_ = true;
        if (host->eventSink) {
            host->eventSink(record);
        } else {
            host->events_.push_back(std::move(record));
        }
    }

private:
    static Host*& current() {
        static Host* host = nullptr;
        return host;
    }

    void serveRequests() {
        for (;;) {
            int type = 0, priority = 0;
            const char* path = nullptr;
            const int id = engine_.PollResourceRequest(&type, &path, &priority);
            if (id < 0) return;
            const std::string name = path ? path : "";
            if (type != kPackType) {
                // The host would instance the asset; the engine only keeps its id.
                const int32_t assetId = nextAssetId_++;
                engine_.CompleteResourceRequest(id, 0, &assetId, sizeof assetId);
                ++loads_.assets;
                continue;
            }
            const std::vector<uint8_t>* bytes = data_.find(name);
            if (!bytes) {
                engine_.CompleteResourceRequest(id, 1, nullptr, 0);
                ++loads_.missing;
                missing_.push_back(name);
                continue;
            }
            engine_.CompleteResourceRequest(id, 0, bytes->data(), static_cast<int>(bytes->size()));
            ++loads_.packs;
        }
    }

    void pollResourceNotes() {
        BattleCoreResourceDiagnostic diagnostic;
        while (engine_.ResourcePollDiagnostic(&diagnostic)) {
            ResourceNote note;
            note.kind = diagnostic.kind;
            note.typeCode = diagnostic.type_code;
            note.path = diagnostic.path ? diagnostic.path : "";
            note.record = diagnostic.record ? diagnostic.record : "";
            note.reason = diagnostic.reason ? diagnostic.reason : "";
            if (note.packRefused() && !refusedPack_) refusedPack_ = note;
            notes_.push_back(std::move(note));
        }
    }

    void readState() {
        state_.winner = engine_.GameGetWinner();
        state_.roundNumber = engine_.GameGetRoundNumber();
        state_.roundTime = engine_.GameGetRoundTime();
        state_.active = engine_.GameIsBattleActive();
        for (int side = 0; side < 2; ++side) {
            state_.roundsWon[side] = engine_.PlayerGetRoundsWon(side);
            state_.hp[side] = engine_.PlayerGetHp(side);
        }
    }

    static void onReleaseData(void*) {}
    static void onReleaseEngineResource(int) {}
    static void onFrameEnd() {}

    static void onFrameBegin() {
        Host* host = current();
        if (host && host->sceneReadySent_) ++host->frame_;
    }

    static uint32_t onGetInput(int player) {
        Host* host = current();
        if (!host || player < 0 || player > 1 || host->frame_ < 0) return 0;
        if (host->keyOverride_[player]) return *host->keyOverride_[player];
        if (const BattleAutoPlayer* automatic = host->autoPlayers_[player]) return automatic->word();
        return host->keys_[player] ? host->keys_[player]->wordAt(host->frame_) : 0;
    }

    DataFolder& data_;
    const EngineEntries& engine_;
    PlayerSetupBuilder players_[2];
    const KeyScript* keys_[2] = {nullptr, nullptr};
    BattleAutoPlayer* autoPlayers_[2] = {nullptr, nullptr};
    std::optional<uint32_t> keyOverride_[2];
    int64_t step_ = 0;
    int64_t frame_ = -1;
    bool started_ = false;
    bool loadFinished_ = false;
    bool sceneReadySent_ = false;
    bool readState_ = true;
    bool paced_ = true;
    GameState state_;
    LoadCounts loads_;
    std::vector<std::string> missing_;
    std::vector<ResourceNote> notes_;
    std::optional<ResourceNote> refusedPack_;
    std::vector<EventRecord> events_;
    // Longer than any event name the engine sends, and than its largest payload.
    static constexpr size_t kEventNameRoom = 64;
    static constexpr size_t kEventPayloadRoom = 1024;
    EventRecord sinkRecord_;
    int32_t nextAssetId_ = 100;
};

}  // namespace BattleRunner
