#pragma once
// The host's answer to the engine's load requests: one request at a time, lowest id first, each
// loaded asynchronously from a bundle, a bundle scene or the resources and completed with the
// file's bytes, a 4-byte handle of the kept object, or status 1. Resumed once per engine step; once
// the host has stopped, every request it meets fails and the loop ends when none is pending.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/battle/load_request_store.h"
#include "game/battle/resource_request_job.h"
#include "game/battle/resumable_task.h"
#include "platform/core/object.h"

class AssetLoadOperation;

class BattleResourceLoop {
public:
    static constexpr const char* kNotFound = "BattleResourceLoop: no asset for request '";
    static constexpr const char* kRefused = "BattleResourceLoop: refused request name '";
    static constexpr const char* kSceneFailed = "BattleResourceLoop: stage scene did not load: ";
    static constexpr const char* kFailed = "BattleResourceLoop: request failed: ";

    BattleResourceLoop(LoadRequestStore& store, const bool& stopped);

    // One step; false once the loop has ended.
    bool Resume();
    bool Ended() const { return task_.Done(); }

    // Served requests since construction, by outcome (for diagnostics and tests).
    int Completed() const { return completed_; }
    int Failed() const { return failed_; }

private:
    ResumableTask Run();
    ResumableTask::NextStep Step() const { return {}; }
    bool BundleLoaderReady() const;
    void Complete(int32_t id, int32_t status, std::span<const uint8_t> data = {});
    void CompleteHandle(int32_t id, const platform::Ref<platform::Object>& asset);
    // Completes a kept asset with its handle or a text asset with its bytes (then unloads it).
    void CompleteFound(const ResourceRequestJob& job, platform::Object* asset);
    void CompleteFromBundle(const ResourceRequestJob& job, const AssetLoadOperation* operation);
    void LogNotFound(std::string_view name, std::string_view kind) const;

    LoadRequestStore& store_;
    const bool& stopped_;
    ResourceRequestJob job_;
    int32_t typeCode_ = 0;
    int32_t flags_ = 0;
    std::string name_;
    std::string lastPath_;
    bool pending_ = false;
    int completed_ = 0;
    int failed_ = 0;
    ResumableTask task_;
};
