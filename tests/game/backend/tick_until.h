#pragma once
// For tests whose requests travel over real sockets: runs frames, with real time passing between
// them, until the condition holds; false once 10 s of real time have gone by.
#include <chrono>
#include <thread>

template <class Frame, class Condition>
bool TickUntil(Frame frame, Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    return true;
}
