#pragma once

// Calling an operation again after a delay when it fails with one of the listed exception types. The
// calling thread sleeps between attempts.

#include <chrono>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <typeinfo>

class RetryUtil {
public:
    RetryUtil() = delete;

    using Sleep = std::function<void(std::chrono::milliseconds)>;
    static void SleepOnThisThread(std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); }

    // The first result of up to `attempts` calls, sleeping `delayMs` before every call but the first. A
    // failure whose exact type is listed is noted and retried; any other is rethrown at once. When every
    // attempt failed: std::runtime_error with one line per noted failure (empty with attempts <= 0).
    template <class T>
    static T Retry(const std::function<T()>& function, std::span<const std::type_index> retryOn, int delayMs,
                   int attempts, const Sleep& sleep = SleepOnThisThread) {
        std::string failures;
        for (int i = 0; i < attempts; ++i) {
            if (i > 0) sleep(std::chrono::milliseconds(delayMs));
            try {
                return function();
            } catch (const std::exception& e) {
                if (!Listed(typeid(e), retryOn)) throw;
                failures += e.what();
                failures += '\n';
            }
        }
        throw std::runtime_error(failures);
    }

    // Retry for an action without a result.
    static void Run(const std::function<void()>& action, std::span<const std::type_index> retryOn,
                    int delayMs, int attempts, const Sleep& sleep = SleepOnThisThread) {
        Retry<bool>(
            [&action] {
                action();
                return true;
            },
            retryOn, delayMs, attempts, sleep);
    }

private:
    static bool Listed(const std::type_info& type, std::span<const std::type_index> retryOn) {
        for (const std::type_index& listed : retryOn) {
            if (listed == std::type_index(type)) return true;
        }
        return false;
    }
};
