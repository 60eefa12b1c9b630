// The demo host: drives the battle engine through its C entry points only, as the game does.
// It answers the engine's load requests with the packs built from data/ (or from the folder given
// as the first argument), steps the engine with sliced frame time and prints what it reports.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "battle_core.h"
#include "battle_core_messages.h"

namespace {

int g_frameBegins = 0;
int g_events = 0;

void onFrameBegin() { ++g_frameBegins; }
void onFrameEnd() {}
uint32_t onGetInput(int) { return 0; }
void onEvent(const char* name, int value, const void*, int size, int, int) {
    ++g_events;
    std::printf("  event %s value=%d payload=%d bytes\n", name, value, size);
}
void onReleaseEngineResource(int id) { std::printf("  engine released host asset %d\n", id); }

std::string typeText(int code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = static_cast<char>((static_cast<uint32_t>(code) >> shift) & 0xFF);
        if (c) text += c;
    }
    return text;
}

#ifndef BATTLE_DATA_DIR
#define BATTLE_DATA_DIR "data"
#endif

// The host's files: read once from the data folder, kept for later requests.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root) : root_(std::move(root)) {}

    // Null when the folder has no such file. Paths never leave the data folder.
    const std::vector<uint8_t>* find(const std::string& path) {
        auto cached = files_.find(path);
        if (cached != files_.end()) return &cached->second;
        std::filesystem::path relative(path);
        if (relative.is_absolute() || path.find("..") != std::string::npos) return nullptr;
        std::ifstream in(root_ / relative, std::ios::binary);
        if (!in) return nullptr;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return &files_.emplace(path, std::move(bytes)).first->second;
    }

private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<uint8_t>> files_;
};

constexpr int kPackType = 0x44525000;  // "DRP"
int g_nextAssetId = 100;

// Answers every pending load request: packs from the data folder (a missing one fails), engine
// assets (model, voice bank, stage) with the id of the asset the host would instance.
int serveRequests(DataFiles& files) {
    int served = 0;
    for (;;) {
        int type = 0, priority = 0;
        const char* path = nullptr;
        int id = BattleCorePollResourceRequest(&type, &path, &priority);
        if (id < 0) return served;
        std::string name = path ? path : "";
        if (type != kPackType) {
            int assetId = g_nextAssetId++;
            std::printf("  load request %d: engine asset \"%s\" -> host asset %d\n", id, name.c_str(), assetId);
            BattleCoreCompleteResourceRequest(id, 0, &assetId, sizeof assetId);
            ++served;
            continue;
        }
        const std::vector<uint8_t>* bytes = files.find(name);
        bool found = bytes != nullptr;
        std::printf("  load request %d: %s \"%s\" priority %d -> %s\n", id, typeText(type).c_str(), name.c_str(),
                    priority, found ? "delivered" : "missing");
        if (found) {
            BattleCoreCompleteResourceRequest(id, 0, bytes->data(), static_cast<int>(bytes->size()));
        } else {
            BattleCoreCompleteResourceRequest(id, 1, nullptr, 0);
        }
        ++served;
    }
}

// One host frame: slices of at most 1/60 s, the first with the step flag clear.
int runFrame(float frameSeconds, DataFiles& files) {
    int steps = 0;
    bool first = true;
    const float slice = 1.0f / 60.0f;
    while (frameSeconds > 0.0f) {
        float piece = frameSeconds < slice ? frameSeconds : slice;
        steps += BattleCoreEngineUpdate(first ? 0 : 1, 0, piece);
        frameSeconds -= piece;
        first = false;
    }
    serveRequests(files);
    // The engine's loader threads work in wall-clock time; give them a moment as a real frame would.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dataDir = argc > 1 ? argv[1] : BATTLE_DATA_DIR;
    std::printf("battle engine demo (data from %s)\n", dataDir);
    DataFiles files(dataDir);

    BattleCoreEngineCreate();
    BattleCoreRegisterInterface(1);
    BattleCoreSetFrameBeginCallback(onFrameBegin);
    BattleCoreSetFrameEndCallback(onFrameEnd);
    BattleCoreSetGetInputCallback(onGetInput);
    BattleCoreSetEventCallback(onEvent);
    BattleCoreSetReleaseEngineResourceCallback(onReleaseEngineResource);
    BattleCoreEngineSetScreenSize(1280, 720);

    std::printf("request mode 4 (initialisation)\n");
    BattleCoreEngineRequestMode(4);
    int frames = 0, steps = 0;
    while (!BattleCoreEngineIsTaskReady() && frames < 600) {
        steps += runFrame(1.0f / 30.0f, files);
        ++frames;
    }
    std::printf("mode 4 ready=%d after %d frames, %d steps\n", BattleCoreEngineIsTaskReady(), frames, steps);

    std::printf("request mode 3 (battle without intro), set up both players with character 2, start\n");
    BattleCoreEngineRequestMode(3);
    for (int side = 0; side < 2; ++side) {
        BattlePlayerSetupRecord record{};
        record.PlayerIndex = side;
        record.CharacterId = 2;
        record.Grade = 1;
        record.Hp = side == 0 ? 400.0f : 450.0f;
        record.MaxHp = 450.0f;
        record.Param48 = 3;
        for (int i = 0; i < BATTLE_SETUP_CARD_COUNT; ++i) {
            record.Cards[i].CardId = 100 + i;
            record.Cards[i].CooldownFrames = 100;
            record.Cards[i].CardType = 1 + i % 3;
        }
        BattleCoreEngineSendEvent(BATTLE_MESSAGE_SET_PLAYER, &record, sizeof record);
    }
    const BattleIntPairPayload params{0, 99};
    BattleCoreEngineSendEvent(BATTLE_MESSAGE_SET_BATTLE_PARAMS, &params, sizeof params);
    BattleCoreEngineSendEvent(BATTLE_MESSAGE_START, nullptr, 0);
    steps = 0;
    frames = 0;
    while (BattleCorePlayerGetHp(1) <= 0.0f && frames < 300) {
        steps += runFrame(1.0f / 30.0f, files);
        ++frames;
    }
    std::printf("battle after %d frames (%d steps): ready=%d, round time %.1f, winner %d, network state %d\n",
                frames, steps, BattleCoreEngineIsTaskReady(), BattleCoreGameGetRoundTime(),
                BattleCoreGameGetWinner(), BattleCoreNetworkGetState());
    for (int side = 0; side < 3; ++side) {
        int skills = 0;
        BattleCorePlayerGetRecordList(side, &skills);
        std::printf("  player %d: character %d, hp %.0f / %.0f, hand %d, skill list %d\n", side,
                    BattleCorePlayerGetCharacterId(side), BattleCorePlayerGetHp(side),
                    BattleCorePlayerGetMaxHp(side), BattleCorePlayerGetSkillCount(side), skills);
    }

    std::printf("request mode -1 (none)\n");
    BattleCoreEngineRequestMode(-1);
    std::printf("ready=%d\n", BattleCoreEngineIsTaskReady());

    BattleCoreStopResourceRequests();
    BattleCoreEngineDestroy();
    BattleCoreUnregisterInterface();
    std::printf("engine destroyed; %d frame-begin callbacks, %d events\n", g_frameBegins, g_events);
    return 0;
}
