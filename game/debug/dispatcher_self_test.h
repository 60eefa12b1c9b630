#pragma once

// A debug component that proves the main-thread dispatcher and the worker jobs end to end: on start it
// initialises the dispatcher and starts a worker that queues work of every kind (queued, delayed and
// job-observed main-thread actions, jobs, continuations, a completion source and two job groups, one
// failing). Every piece logs a line into one text, drawn on screen each frame.

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/text_format.h"

class DispatcherSelfTest : public platform::Behaviour {
public:
    // Message N of the sequence at index N; 8 takes the failure's message, 18 the two of the group.
    static constexpr std::array<const char*, 20> kMessages = {
        "",
        "1: queued action ran on the main thread",
        "2: delayed action ran after 5 s",
        "3: queued action observed as a job ran",
        "4: continuation of the queued job",
        "5: job started, sleeping 6 s",
        "6: job woke after 6 s",
        "7: continuation of the sleeping job",
        "8: the failing job faulted: {0}",
        "9: the failing job did not fault",
        "10: continuation of the completion source",
        "11: delayed action sets the completion source after 8 s",
        "12: group job 1",
        "13: group job 2 after 5 s",
        "14: group job 3",
        "15: group job 4 after 2 s",
        "16: group job 5",
        "17: the group completed",
        "18: the failing group faulted: {0} | {1}",
        "19: the failing group did not fault",
    };
    static constexpr const char* kEntryFormat = "{0} {1}\n";

    // Multiplies every sleep and delay of the sequence (1: the real timings).
    double get_TimeScale() const { return timeScale_; }
    void set_TimeScale(double scale) { timeScale_ = scale; }

    // Any thread: formats the message and appends one entry (time and message) under the log lock.
    void Log(std::string_view format, std::span<const platform::FormatArg> args = {});
    std::string get_LogText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Shared with the threads, which may outlive the component and keep logging into it.
    struct Shared {
        mutable std::mutex mutex;
        std::string text;
        std::chrono::system_clock::time_point startWall;
        std::chrono::steady_clock::time_point startSteady;
        void Log(std::string_view format, std::span<const platform::FormatArg> args);
    };

    static void RunTests(std::shared_ptr<Shared> log, double scale);
    void OnGUI();

    double timeScale_ = 1.0;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    int guiId_ = -1;
};
