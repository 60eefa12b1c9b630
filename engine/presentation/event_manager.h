#pragma once
// The registry of handlers for the host's numbered messages. Native code registers handlers per
// message id; the host's messages reach them at once, during the host's call. Each handler has a
// unique handle and a unique name; within one id the newest handler runs first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

class EventManager {
public:
    using Handler = std::function<void(int32_t messageId, const void* data, uint32_t size)>;

    struct Entry {
        int32_t messageId = 0;
        uint32_t handle = 0;
        std::string name;
        Handler handler;
    };

    // The payload of a queued host event: a read-only view of one held value.
    class HolderBase {
    public:
        virtual ~HolderBase();
        // Payloads are made and dropped for each event of a step; they come from fixed-size free
        // lists instead of the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size) noexcept;
        // Over-aligned payloads keep their alignment (they bypass the free lists).
        static void* operator new(std::size_t size, std::align_val_t alignment);
        static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
        virtual const void* getData() const = 0;
        virtual int32_t getSize() const = 0;
    };

    // Holds a copy of one value; a reference argument is stored as the referred value.
    template <class T>
    class Holder final : public HolderBase {
    public:
        using ValueType = std::remove_cvref_t<T>;

        explicit Holder(ValueType value) : value_(std::move(value)) {}

        const void* getData() const override { return &value_; }
        int32_t getSize() const override { return static_cast<int32_t>(sizeof(ValueType)); }
        const ValueType& value() const { return value_; }

    private:
        ValueType value_;
    };

    // The process-wide registry; null when none exists.
    static EventManager* getInstance();
    // Creates the registry when absent (handle counter 1) and returns it.
    static EventManager* createInstance();
    // Deletes the registry with its handlers and clears the global.
    static void destroyInstance();

    EventManager();
    ~EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Inserts the entry unless its handle or name is taken. Returns the stored entry and true, or
    // the entry that blocked the insertion and false (the new entry is discarded).
    std::pair<Entry, bool> addHandler(Entry entry);

    // Registers under the next handle, named fixedName or, when null, "__HANDLE%08x" of the
    // handle. Returns the handle, or 0 when the registry refused the entry (the counter then
    // stays where it was).
    uint32_t registerHandler(int32_t messageId, const char* fixedName, Handler handler);

    // Calls the handlers of the id, newest first, from a snapshot taken before the first call, so
    // handlers may add or remove entries (their own included) meanwhile.
    void dispatch(int32_t messageId, const void* data, uint32_t size);

    void removeHandler(uint32_t handle);
    // Names are unique, so this removes at most one entry; a null name does nothing.
    void removeHandlersByOwner(const char* name);

    uint32_t nextHandle() const { return nextHandle_; }
    // Moves the handle counter; 0 is never issued, so it becomes 1.
    void setNextHandle(uint32_t handle);
    size_t handlerCount() const;

private:
    struct Registry;

    uint32_t nextHandle_ = 1;
    uint64_t insertionCount_ = 0;
    std::unique_ptr<Registry> registry_;
};
