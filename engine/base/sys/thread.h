#pragma once
// Thin wrappers over the POSIX threads, mutexes and semaphores: worker threads with a name, a priority
// class and a stack size; recursive mutexes with a lock count; counting semaphores with a maximum.
#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace KV {

// Results of the thread and semaphore calls.
constexpr std::uint32_t kResultOk = 0;
constexpr std::uint32_t kResultFailed = 0x80000000;
constexpr std::uint32_t kResultDetached = 0x81001000;

// Recursive once initialised; before init (and after destroy) it is a plain mutex.
class Mutex {
public:
    Mutex() = default;
    ~Mutex() { destroy(); }
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Creates the recursive system mutex; 0 on success. A second init keeps the first mutex.
    int init();
    // The system results.
    int lock();
    bool tryLock();
    // Without a lock held (count 0) nothing is unlocked.
    int unlock();
    void destroy();

    // Locks minus unlocks over all threads; never below 0.
    int getLockCount() const { return lockCount_.load(std::memory_order_relaxed); }
    bool isInitialized() const { return initialized_ != 0; }

private:
    pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
    int initialized_ = 0;
    // Changed only by the holder, read by anyone.
    std::atomic<int> lockCount_{0};
};

// Holds a mutex for the scope.
class MutexLock {
public:
    explicit MutexLock(Mutex& mutex) : mutex_(mutex) { mutex_.lock(); }
    ~MutexLock() { mutex_.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

// Unnamed counting semaphore. A post that would take the count above the maximum is dropped, so with a
// maximum of 1 any number of posts from one thread leaves at most one wake-up pending (posts racing
// from several threads may leave one more).
class Semaphore {
public:
    Semaphore() = default;
    ~Semaphore() { destroy(); }
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // kResultOk, or kResultFailed when the system refuses the semaphore (a negative count, for one);
    // the object then stays not initialised and wait and post return at once.
    std::uint32_t init(int initialCount, int maximumCount);
    // Blocks until the count is above 0 and takes one.
    void wait();
    // Takes one when the count is above 0, without blocking.
    bool tryWait();
    void post();
    void destroy();

    bool isInitialized() const { return initialized_; }

private:
    sem_t semaphore_{};
    bool initialized_ = false;
    int maximum_ = 0;
};

using ThreadEntry = void* (*)(void* argument);

// Filled by the caller; everything zero when constructed.
struct ThreadParams {
    ThreadEntry entry = nullptr;
    void* argument = nullptr;
    // 0 inherits the starting thread's nice value; 1 to 5 give nice 19, 10, 0, -4, -8; others give 0.
    int priority = 0;
    // Raised to Thread::kMinimumStackSize.
    std::uint64_t stackSize = 0;
    // Not read by the thread.
    void* userData = nullptr;
    // Null gives "(Unknown)".
    const char* name = nullptr;
    bool detached = false;
};

class Thread {
public:
    static constexpr std::uint64_t kMinimumStackSize = 0x4000;
    // The name field; at most kNameCapacity - 1 characters are kept.
    static constexpr std::size_t kNameCapacity = 32;

    Thread();
    // Joins a joinable thread still running; waits until a detached one no longer touches the object.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // kResultOk, or kResultFailed when the system cannot create the thread, params has no entry or the
    // thread is already started. A priority the system refuses leaves the thread's inherited nice value.
    std::uint32_t start(const ThreadParams& params);
    // kResultOk with the entry's result in exitValue (when not null); kResultDetached for a detached
    // thread, without waiting; kResultFailed when never started or joined already.
    std::uint32_t join(void** exitValue = nullptr);

    const char* getName() const { return name_; }
    // The system thread id, 0 until the new thread has recorded it.
    int getSystemId() const { return systemId_.load(std::memory_order_acquire); }
    bool isStarted() const { return started_; }

private:
    static void* run(void* self);

    ThreadEntry entry_ = nullptr;
    void* argument_ = nullptr;
    int priority_ = 3;
    char name_[kNameCapacity] = {};
    bool detached_ = false;
    // Posted by the new thread once it has applied its priority; past it the thread leaves the object alone.
    sem_t startSemaphore_{};
    bool startSemaphoreCreated_ = false;
    pthread_t handle_{};
    std::atomic<int> systemId_{0};
    int inheritedNice_ = 0;
    bool started_ = false;
};

// Suspends the calling thread; 0 or less returns at once.
void sleepMilliseconds(std::int32_t milliseconds);

}  // namespace KV
