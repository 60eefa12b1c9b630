/*
 * Stubs the host side of the engine: notifications are dropped, and the calls that return
 * something give a default-built or null result.
 */
#pragma once
// A host interface that answers everything with nothing; tests override what they observe.
#include <memory>
#include <string>

#include "base/ext_interface.h"

class NullExtInterface : public BattleCoreExtInterface {
public:
    // The same default-built LoadResult is what FakeLoader returns for a path it has no answer
    // for, so each load looks like a miss.
    LoadResult LoadResource(int, const std::string&, int) override { return {}; }
    void releaseEngineResource(int) override {}
    void notifyNamedValue(int, const std::string&, float) override {}
    void notifyNamedValue2(int, const std::string&, float, float) override {}
    void notifyMessage(const std::string&) override {}
    void notifyA(int, int, int) override {}
    void notifyB(int, int, int) override {}
    void notifyC(int, int, int) override {}
    void notifyD(int, int) override {}
    void onFrameBegin() override {}
    void onFrameEnd() override {}
    // The pointer is null for every player index.
    std::shared_ptr<BattleCore::CharacterInput> getCharacterInput(int) override { return nullptr; }
    void sendEvent(const std::string&, int, const void*, int, int, int) override {}
};
