#pragma once
// A scene-side hold on one engine object: its id and the engine's pointer to it, released once.
#include <cstdint>

class EngineObjectHandle {
public:
    static constexpr int32_t kNoObject = -1;
    static constexpr const char* kNotFoundLog = "EngineObjectHandle: the engine has no object with id ";

    EngineObjectHandle() = default;
    virtual ~EngineObjectHandle() = default;
    EngineObjectHandle(const EngineObjectHandle&) = delete;
    EngineObjectHandle& operator=(const EngineObjectHandle&) = delete;

    // Looks the object up; a null answer is logged and leaves the handle as it was.
    bool Acquire(int32_t id);
    bool Bind(int32_t id) { return Acquire(id); }
    bool IsValid() const { return id_ != kNoObject && pointer_ != nullptr; }
    // Removes the object from the engine once and forgets it.
    void Dispose();

    int32_t get_Id() const { return id_; }
    const void* get_Pointer() const { return pointer_; }

private:
    int32_t id_ = kNoObject;
    void* pointer_ = nullptr;
};
