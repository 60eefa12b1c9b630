#include "presentation/event_sequence_player.h"

namespace {
EventSequencePlayer* g_eventSequencePlayer = nullptr;
}

EventSequencePlayer* EventSequencePlayer::getInstance() {
    return g_eventSequencePlayer;
}

EventSequencePlayer* EventSequencePlayer::createInstance() {
    delete g_eventSequencePlayer;
    g_eventSequencePlayer = new EventSequencePlayer();
    return g_eventSequencePlayer;
}

void EventSequencePlayer::destroyInstance() {
    delete g_eventSequencePlayer;
    g_eventSequencePlayer = nullptr;
}

// No sequence data can be registered yet, so nothing runs; the time scale is kept for checks.
void EventSequencePlayer::update(float timeScale) {
    lastTimeScale_ = timeScale;
    ++updateCount_;
}

int EventSequencePlayer::loadSequences(const void*) {
    return -1;
}
void EventSequencePlayer::unloadSequences(int) {}
void EventSequencePlayer::setCharacter(PlayerCharacter*, int) {}
void EventSequencePlayer::clearCharacters() {}
void EventSequencePlayer::setMode(bool, int) {}
bool EventSequencePlayer::play(const char*, int) {
    return false;
}
bool EventSequencePlayer::playAt(const char*, int, const float*) {
    return false;
}
void EventSequencePlayer::stop(int) {}
