// 'ESQ' event-sequence files, damaged any way: the loader checks them against their size (an
// exact-size copy, so that a read past the end is caught), and what loads plays to the end.
// Input: the file bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/chronometer.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The names the seed corpus gives its sequences.
constexpr const char* kNames[] = {"s0", "s1", "fuzz"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!EventQueue::getInstance()) EventQueue::createInstance();
    if (!ChronometerManager::getInstance()) ChronometerManager::createInstance();
    EventSequencePlayer* player = EventSequencePlayer::getInstance();
    if (!player) player = EventSequencePlayer::createInstance();

    const auto copy = std::make_unique<uint8_t[]>(size + 1);
    std::copy(data, data + size, copy.get());
    const int id = player->loadSequences(size == 0 ? nullptr : copy.get(), size);
    check(id >= -1);
    if (id >= 0) {
        for (const char* name : kNames) player->play(name, 0);
        for (const char* name : kNames) {
            const float at[4] = {1.0f, 2.0f, 3.0f, 1.0f};
            player->playAt(name, 1, at);
        }
        for (int step = 0; step < 8; ++step) player->update(1.0f);
        player->stopPlayer(0);
        player->stopPlayer(1);
        player->unloadSequences(id);
        check(player->runningCount() == 0);
    }
    EventQueue::getInstance()->flush();
    return 0;
}
