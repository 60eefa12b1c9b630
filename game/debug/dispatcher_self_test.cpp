#include "game/debug/dispatcher_self_test.h"

#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "game/framework/dispatcher_job.h"
#include "game/framework/job_completion_source.h"
#include "game/framework/main_thread_dispatcher.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/ui/immediate_gui.h"

namespace {

using Ptr = DispatcherJob::Ptr;

std::string LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
    return withMillis;
}

// Numbers 1, 3 and 5 read an empty optional value; 2, 4 and 6 do nothing.
void Callback(int number) {
    if (number % 2 == 1) static_cast<void>(std::optional<int>().value());
}

std::string FirstInner(const JobAggregateException& failure, std::size_t index) {
    try {
        std::rethrow_exception(failure.InnerExceptions().at(index));
    } catch (const std::exception& e) {
        return e.what();
    }
}

void SleepScaled(int milliseconds, double scale) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds * scale));
}

}  // namespace

void DispatcherSelfTest::Shared::Log(std::string_view format, std::span<const platform::FormatArg> args) {
    const std::string message = platform::Format(format, args);
    const std::lock_guard lock(mutex);
    const auto now = startWall + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::steady_clock::now() - startSteady);
    text += platform::Format(kEntryFormat, {LocalTime(now), message});
}

void DispatcherSelfTest::Log(std::string_view format, std::span<const platform::FormatArg> args) {
    shared_->Log(format, args);
}

std::string DispatcherSelfTest::get_LogText() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->text;
}

void DispatcherSelfTest::Start() {
    MainThreadDispatcher::Initialize();
    shared_->startWall = platform::Time::wallClock();
    shared_->startSteady = std::chrono::steady_clock::now();
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
    std::thread(RunTests, shared_, timeScale_).detach();
}

void DispatcherSelfTest::OnDestroy() {
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
}

void DispatcherSelfTest::OnGUI() {
    const std::lock_guard lock(shared_->mutex);
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    platform::GUI::Label(
        platform::Rect(10.0f, 10.0f, static_cast<float>(width - 20), static_cast<float>(height - 20)),
        shared_->text);
}

void DispatcherSelfTest::RunTests(std::shared_ptr<Shared> log, double scale) {
    auto logLine = [log](int number, std::initializer_list<platform::FormatArg> args = {}) {
        log->Log(kMessages[static_cast<std::size_t>(number)],
                 std::span<const platform::FormatArg>(args.begin(), args.size()));
    };
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();

    dispatcher.Enqueue([logLine] { logLine(1); });
    dispatcher.EnqueueDelayed([logLine] { logLine(2); }, 5.0 * scale);
    dispatcher.EnqueueWithJob([logLine] { logLine(3); })->ContinueWith([logLine](DispatcherJob&) {
        logLine(4);
    });

    DispatcherJob::Run([logLine, scale] {
        logLine(5);
        SleepScaled(6000, scale);
        logLine(6);
    })->ContinueWith([logLine](DispatcherJob&) { logLine(7); });

    DispatcherJob::Run([] { Callback(1); })->ContinueWith([logLine](DispatcherJob& antecedent) {
        if (antecedent.IsFaulted()) {
            logLine(8, {FirstInner(*antecedent.get_Failure(), 0)});
        } else {
            logLine(9);
        }
    });

    JobCompletionSource<bool> source;
    source.get_Job()->ContinueWith([logLine](DispatcherJob&) { logLine(10); });
    dispatcher.EnqueueDelayed(
        [logLine, source]() mutable {
            logLine(11);
            source.SetResult(true);
        },
        8.0 * scale);

    const std::vector<Ptr> group{
        DispatcherJob::Run([logLine] { logLine(12); }),
        DispatcherJob::Run([logLine, scale] {
            SleepScaled(5000, scale);
            logLine(13);
        }),
        DispatcherJob::Run([logLine] { logLine(14); }),
        DispatcherJob::Run([logLine, scale] {
            SleepScaled(2000, scale);
            logLine(15);
        }),
        DispatcherJob::Run([logLine] { logLine(16); }),
    };
    DispatcherJob::WhenAll(group)->ContinueWith([logLine](DispatcherJob&) { logLine(17); });

    std::vector<Ptr> failing;
    for (int number = 2; number <= 6; ++number)
        failing.push_back(DispatcherJob::Run([number] { Callback(number); }));
    DispatcherJob::WhenAll(failing)->ContinueWith([logLine](DispatcherJob& groupJob) {
        if (groupJob.IsFaulted()) {
            const JobAggregateException& failure = *groupJob.get_Failure();
            // Each inner failure is a member's own aggregate; its message is the aggregate's text.
            logLine(18, {FirstInner(failure, 0), FirstInner(failure, 1)});
        } else {
            logLine(19);
        }
    });
}
