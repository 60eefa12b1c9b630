#pragma once
// The host interface as the engine sees it: every service the engine needs from its host goes
// through this object (loads, asset releases, frame callbacks, input, events).
#include <cstdint>
#include <memory>
#include <string>

namespace BattleCore {
class CharacterInput;
}

struct LoadResult {
    std::shared_ptr<uint8_t[]> bytes;
    uint64_t size = 0;
    bool failed = true;
};

class BattleCoreExtInterface {
public:
    virtual ~BattleCoreExtInterface() = default;
    virtual LoadResult LoadResource(int typeCode, const std::string& path, int priority) = 0;
    virtual void releaseEngineResource(int hostAssetId) = 0;
    virtual void notifyNamedValue(int, const std::string&, float) = 0;
    virtual void notifyNamedValue2(int, const std::string&, float, float) = 0;
    virtual void notifyMessage(const std::string&) = 0;
    virtual void notifyA(int, int, int) = 0;
    virtual void notifyB(int, int, int) = 0;
    virtual void notifyC(int, int, int) = 0;
    virtual void notifyD(int, int) = 0;
    virtual void onFrameBegin() = 0;
    virtual void onFrameEnd() = 0;
    virtual std::shared_ptr<BattleCore::CharacterInput> getCharacterInput(int player) = 0;
    virtual void sendEvent(const std::string& name, int value, const void* payload, int payloadSize, int a,
                           int b) = 0;
    // Fails every load still waiting for the host and wakes its loader, so teardown never hangs.
    virtual void abortPendingLoads() {}
};
