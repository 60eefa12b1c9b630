#pragma once
// For tests whose requests travel over real sockets: runs frames, with real time passing between
// them, until the condition holds; false once 60 s of real time have gone by (sanitizer builds on a
// loaded machine are slow).
#include <chrono>
#include <thread>

template <class Frame, class Condition>
bool TickUntil(Frame frame, Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    return true;
}
