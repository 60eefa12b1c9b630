#pragma once
// Player of the event sequences ("ESQ" data): advances running sequences every engine step.
#include <cstdint>

class PlayerCharacter;

class EventSequencePlayer {
public:
    static EventSequencePlayer* getInstance();
    // Deletes any previous player and creates a new, empty one.
    static EventSequencePlayer* createInstance();
    static void destroyInstance();

    void update(float timeScale);
    int loadSequences(const void* data);
    void unloadSequences(int dataId);
    void setCharacter(PlayerCharacter* fighter, int slot);
    void clearCharacters();
    void setMode(bool flag, int value);
    bool play(const char* name, int playerIndex);
    bool playAt(const char* name, int playerIndex, const float* position4);
    void stop(int playerIndex);

    float lastTimeScale() const { return lastTimeScale_; }
    uint64_t updateCount() const { return updateCount_; }

private:
    float lastTimeScale_ = 1.0f;
    uint64_t updateCount_ = 0;
};
