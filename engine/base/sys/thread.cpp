/*
 * Runs worker threads on POSIX threads and wraps the system's mutexes and semaphores.
 * Thread::start stores the parameters in the object and creates a system thread on Thread::run,
 * which takes name and priority from the object, posts the start semaphore and then calls the
 * entry. That post divides the object's use: before it the new thread reads the fields, after it a
 * detached thread's object may go. Mutex keeps a lock count beside the system mutex; Semaphore's
 * waits and posts return at once until init has succeeded.
 */
#include "base/sys/thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace KV {
namespace {

constexpr const char* kUnknownThreadName = "(Unknown)";
// The kernel keeps 15 characters of a thread's name.
constexpr std::size_t kSystemNameLength = 15;
// Nice values of the priority classes 1 to 5.
constexpr int kClassNiceValues[] = {19, 10, 0, -4, -8};
constexpr int kInheritPriority = 0;

// Priority 2 gives 10 and 4 gives -4; 6 or -1 lies outside the table and gives 0.
int niceValueFor(int priority, int inheritedNice) {
    if (priority == kInheritPriority) {
        return inheritedNice;
    }
    if (priority >= 1 && priority <= static_cast<int>(std::size(kClassNiceValues))) {
        return kClassNiceValues[priority - 1];
    }
    return 0;
}

// Nice values are per thread on Linux.
int currentNiceValue() {
    // -1 is a valid nice value as well as the error result, so only errno tells them apart and
    // must be cleared first.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    return errno == 0 ? nice : 0;
}

// A request of 0 gives 0x4000, or the system's minimum when that is larger.
std::size_t stackSizeFor(std::uint64_t requested) {
    const long systemMinimum = sysconf(_SC_THREAD_STACK_MIN);
    std::uint64_t size = std::max(requested, Thread::kMinimumStackSize);
    if (systemMinimum > 0) {
        size = std::max(size, static_cast<std::uint64_t>(systemMinimum));
    }
    return static_cast<std::size_t>(size);
}

}  // namespace

int Mutex::init() {
    if (initialized_) {
        return 0;
    }
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    // The statically initialised mutex is ended before its storage is initialised again, so no
    // thread may hold it here.
    pthread_mutex_destroy(&mutex_);
    const int result = pthread_mutex_init(&mutex_, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (result != 0) {
        // lock and unlock keep working on a plain mutex after a failed init.
        mutex_ = PTHREAD_MUTEX_INITIALIZER;
        return result;
    }
    initialized_ = 1;
    lockCount_.store(0, std::memory_order_relaxed);
    return 0;
}

int Mutex::lock() {
    const int result = pthread_mutex_lock(&mutex_);
    if (result == 0) {
        lockCount_.fetch_add(1, std::memory_order_relaxed);
    }
    return result;
}

bool Mutex::tryLock() {
    if (pthread_mutex_trylock(&mutex_) != 0) {
        return false;
    }
    lockCount_.fetch_add(1, std::memory_order_relaxed);
    return true;
}

int Mutex::unlock() {
    // The count drops before the unlock: once unlocked, another thread may lock and count.
    int count = lockCount_.load(std::memory_order_relaxed);
    // A failed exchange reloads count, so the zero test runs again on the fresh value and the
    // count cannot go negative.
    do {
        if (count == 0) {
            return EPERM;
        }
    } while (!lockCount_.compare_exchange_weak(count, count - 1, std::memory_order_relaxed));
    const int result = pthread_mutex_unlock(&mutex_);
    if (result != 0) {
        // Not the holder: the count was the holder's.
        lockCount_.fetch_add(1, std::memory_order_relaxed);
    }
    return result;
}

void Mutex::destroy() {
    if (!initialized_) {
        return;
    }
    pthread_mutex_destroy(&mutex_);
    // Leaves the object lockable and ready for another init; no thread may hold the mutex at this
    // point.
    mutex_ = PTHREAD_MUTEX_INITIALIZER;
    initialized_ = 0;
    lockCount_.store(0, std::memory_order_relaxed);
}

std::uint32_t Semaphore::init(int initialCount, int maximumCount) {
    // A second init replaces the semaphore, so no thread may be waiting on the old one.
    destroy();
    if (initialCount < 0 || sem_init(&semaphore_, 0, static_cast<unsigned>(initialCount)) != 0) {
        return kResultFailed;
    }
    maximum_ = maximumCount;
    initialized_ = true;
    return kResultOk;
}

void Semaphore::wait() {
    if (!initialized_) {
        return;
    }
    // A signal handler can interrupt the wait without a count being taken; only then is it
    // repeated.
    while (sem_wait(&semaphore_) != 0 && errno == EINTR) {
    }
}

bool Semaphore::tryWait() {
    if (!initialized_) {
        return false;
    }
    int result;
    while ((result = sem_trywait(&semaphore_)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

void Semaphore::post() {
    if (!initialized_) {
        return;
    }
    // A post that would take the count above the maximum is not made, rather than made and taken back:
    // nothing may touch the semaphore after the post, since a woken waiter may destroy it at once.
    int count = 0;
    if (sem_getvalue(&semaphore_, &count) == 0 && count >= maximum_) {
        return;
    }
    sem_post(&semaphore_);
}

void Semaphore::destroy() {
    if (!initialized_) {
        return;
    }
    sem_destroy(&semaphore_);
    initialized_ = false;
}

Thread::Thread() {
    startSemaphoreCreated_ = sem_init(&startSemaphore_, 0, 0) == 0;
}

Thread::~Thread() {
    if (started_) {
        if (detached_) {
            if (startSemaphoreCreated_) {
                // Waits for the post in run, the new thread's last use of the object.
                while (sem_wait(&startSemaphore_) != 0 && errno == EINTR) {
                }
            }
        } else {
            join(nullptr);
        }
        started_ = false;
    }
    if (startSemaphoreCreated_) {
        sem_destroy(&startSemaphore_);
    }
}

std::uint32_t Thread::start(const ThreadParams& params) {
    if (started_ || !params.entry) {
        return kResultFailed;
    }
    // The fields that run reads are stored before pthread_create, since the new thread may start
    // at once.
    priority_ = params.priority;
    entry_ = params.entry;
    argument_ = params.argument;
    detached_ = params.detached;
    std::memset(name_, 0, sizeof(name_));
    const char* name = params.name ? params.name : kUnknownThreadName;
    // One byte stays zero as the terminator: of a 40-character name 31 characters are kept.
    std::memcpy(name_, name, strnlen(name, kNameCapacity - 1));

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, detached_ ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE);
    pthread_attr_setstacksize(&attributes, stackSizeFor(params.stackSize));
    if (priority_ == kInheritPriority) {
        inheritedNice_ = currentNiceValue();
    }
    const int result = pthread_create(&handle_, &attributes, &Thread::run, this);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        detached_ = false;
        return kResultFailed;
    }
    started_ = true;
    return kResultOk;
}

std::uint32_t Thread::join(void** exitValue) {
    if (!started_) {
        return kResultFailed;
    }
    if (detached_) {
        return kResultDetached;
    }
    void* value = nullptr;
    if (pthread_join(handle_, &value) != 0) {
        return kResultFailed;
    }
    started_ = false;
    if (exitValue) {
        *exitValue = value;
    }
    return kResultOk;
}

void* Thread::run(void* self) {
    auto* thread = static_cast<Thread*>(self);
    char systemName[kSystemNameLength + 1] = {};
    // Longer names are cut here because pthread_setname_np refuses them outright.
    std::memcpy(systemName, thread->name_, strnlen(thread->name_, kSystemNameLength));
    pthread_setname_np(pthread_self(), systemName);
    const pid_t id = gettid();
    thread->systemId_.store(static_cast<int>(id), std::memory_order_release);
    // A refused change (a raise without the privilege) leaves the inherited value; the thread runs on.
    setpriority(PRIO_PROCESS, static_cast<id_t>(id), niceValueFor(thread->priority_, thread->inheritedNice_));

    // Copied out before the post, because the object may be gone when the entry is called.
    const ThreadEntry entry = thread->entry_;
    void* const argument = thread->argument_;
    // A detached thread's object may end as soon as this is posted.
    if (thread->startSemaphoreCreated_) {
        sem_post(&thread->startSemaphore_);
    }
    return entry(argument);
}

void sleepMilliseconds(std::int32_t milliseconds) {
    if (milliseconds > 0) {
        // Widened to 64 bits before the multiplication: 3000000 ms are 3000000000 microseconds,
        // too many for a signed 32-bit value.
        std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t{milliseconds} * 1000));
    }
}

}  // namespace KV
