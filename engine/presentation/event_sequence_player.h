#pragma once
// Player of the event sequences ('ESQ' data): named lists of timed events that fighter motions
// start. Every engine step it advances the running sequences by their player's chronometer and
// carries out the events that came due; those the engine does not handle go to the host.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/math_types.h"
#include "presentation/event_sequence_data.h"

class EventSequenceEngine;
class EventSequenceTarget;

class EventSequencePlayer {
public:
    static constexpr int32_t kLastDataId = 0x7FFFFFFE;
    // Running sequences kept without growing the list in a round.
    static constexpr size_t kRunningCapacity = 32;

    EventSequencePlayer() { running_.reserve(kRunningCapacity); }

    static EventSequencePlayer* getInstance();
    // Deletes any previous player and creates a new, empty one.
    static EventSequencePlayer* createInstance();
    static void destroyInstance();

    // Checks the whole file against its size before registering anything: -1 for a damaged file
    // (magic, version, a count above the table, an offset, record or event outside the file, a name
    // not terminated in its field); 0 for a null file; else the data id of its sequences.
    int loadSequences(const void* data, uint64_t size);
    // Erases the sequences of the id; -1 does nothing.
    void unloadSequences(int dataId);
    void setCharacter(int playerIndex, std::shared_ptr<EventSequenceTarget> fighter);
    void clearCharacters();
    // The running battle's camera and versus side; null when none runs.
    void setEngine(EventSequenceEngine* engine) { engine_ = engine; }
    void setMode(bool flag, int value);
    bool play(const char* name, int playerIndex);
    // Events that go to the host carry the position (four floats) as their payload.
    bool playAt(const char* name, int playerIndex, const float* position4);
    void stopPlayer(int playerIndex);
    void update(float timeScale);
    // Carries the event out for the player; false when the engine does not handle it.
    bool executeEvent(const EventSequenceEvent& event, int playerIndex);

    float lastTimeScale() const { return lastTimeScale_; }
    uint64_t updateCount() const { return updateCount_; }
    size_t runningCount() const { return running_.size(); }
    bool hasSequence(const std::string& name) const { return sequences_.count(name) != 0; }
    bool modeFlag() const { return modeFlag_; }
    int modeValue() const { return modeValue_; }
    void setNextDataId(int32_t id) { nextDataId_ = id; }

private:
    struct Running {
        std::weak_ptr<stEventSequenceData> sequence;
        size_t next = 0;
        float elapsed = 0.0f;
        int32_t playerIndex = 0;
        bool hasPosition = false;
        BattleCore::Vector position{};
        bool stopped = false;
    };

    bool start(const char* name, int playerIndex, const float* position4);
    void dispatch(const EventSequenceEvent& event, const Running& entry);
    EventSequenceTarget* fighter(int playerIndex) const;
    bool exclusive(int playerIndex) const;

    std::unordered_map<std::string, std::shared_ptr<stEventSequenceData>> sequences_;
    std::vector<Running> running_;
    int32_t nextDataId_ = 0;
    bool modeFlag_ = false;
    int modeValue_ = 0;
    std::shared_ptr<EventSequenceTarget> fighters_[2];
    EventSequenceEngine* engine_ = nullptr;
    bool updating_ = false;
    float lastTimeScale_ = 1.0f;
    uint64_t updateCount_ = 0;
};
