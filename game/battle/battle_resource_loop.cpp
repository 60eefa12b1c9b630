/*
 * Serves the engine's resource requests one at a time from a coroutine that is resumed from
 * outside. Run polls a request, waits for the bundle loader, then loads a stage scene, a bundle
 * asset or a resource, and answers through Complete with either file bytes or a four-byte handle
 * into the shared store. Whatever happens to a request, it has to be answered, since the engine's
 * loader thread waits on it. Once the shared stop flag is set, Run fails what is still queued and
 * ends when the queue is empty.
 */
#include "game/battle/battle_resource_loop.h"

#include <array>
#include <exception>
#include <memory>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/resource_name_analysis.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_asset.h"

namespace {

namespace loc = BattleResourceLocations;

// Only a view: the string must stay alive until the engine has copied the bytes.
std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Lowest byte first, whatever the machine's own order: handle 258 becomes 2, 1, 0, 0. The unsigned
// copy keeps the shifts free of sign bits.
std::array<uint8_t, 4> handleBytes(int32_t handle) {
    const auto word = static_cast<uint32_t>(handle);
    return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16),
            static_cast<uint8_t>(word >> 24)};
}

std::string joined(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out(a);
    out += b;
    out += c;
    return out;
}

}  // namespace

// Both the store and the stop flag are held by reference. They must outlive the loop, and a change
// of the flag is seen at the next check without a call.
BattleResourceLoop::BattleResourceLoop(LoadRequestStore& store, const bool& stopped)
    : store_(store), stopped_(stopped), task_(Run()) {}

bool BattleResourceLoop::Resume() {
    return task_.Resume();
}

bool BattleResourceLoop::BundleLoaderReady() const {
    const BundleLoader* loader = ServiceLocator::Find<BundleLoader>();
    return loader && loader->get_IsInitialized();
}

// Every answer to the engine passes through here, which keeps the two counters in step with it.
// Status 0 without bytes is reported as 0 but counted as failed.
void BattleResourceLoop::Complete(int32_t id, int32_t status, std::span<const uint8_t> data) {
    BattleCoreNative::CompleteResourceRequest(id, status, data, static_cast<int32_t>(data.size()));
    if (status == 0 && !data.empty()) {
        ++completed_;
    } else {
        ++failed_;
    }
}

// The engine receives the store's handle as its data, not the object itself.
void BattleResourceLoop::CompleteHandle(int32_t id, const platform::Ref<platform::Object>& asset) {
    Complete(id, 0, handleBytes(store_.AddAsset(asset)));
}

void BattleResourceLoop::CompleteFound(const ResourceRequestJob& job, platform::Object* asset) {
    if (job.Keep) {
        CompleteHandle(job.RequestId, platform::Ref<platform::Object>(asset));
        return;
    }
    // Anything but a text asset has no bytes to give, so it is answered as a failure.
    auto* text = dynamic_cast<platform::TextAsset*>(asset);
    if (!text) {
        Complete(job.RequestId, 1);
        return;
    }
    // The engine copies the bytes during the call.
    Complete(job.RequestId, 0, bytesOf(text->bytes()));
    // Must follow Complete, because the span points into this asset's text. Kept objects return
    // earlier and stay loaded, as their handle is still in use.
    platform::Resources::UnloadAsset(text);
}

void BattleResourceLoop::CompleteFromBundle(const ResourceRequestJob& job,
                                            const AssetLoadOperation* operation) {
    // A null operation means the wait was cut short. Stopping is an expected end, so this path
    // logs nothing, unlike a missing asset below.
    if (!operation || stopped_) {
        Complete(job.RequestId, 1);
    } else if (job.Keep) {
        const platform::Ref<platform::Object> asset = operation->GetAsset<platform::Object>();
        // A kept request needs an object to hand out: a missing one is a failed load.
        if (asset) {
            CompleteHandle(job.RequestId, asset);
        } else {
            LogNotFound(name_, BattleNativeBridge::KindName(typeCode_));
            Complete(job.RequestId, 1);
        }
    } else if (const platform::Ref<platform::TextAsset> text = operation->GetAsset<platform::TextAsset>()) {
        Complete(job.RequestId, 0, bytesOf(text->bytes()));
    } else {
        LogNotFound(name_, BattleNativeBridge::KindName(typeCode_));
        Complete(job.RequestId, 1);
    }
    *job.Done = true;
}

void BattleResourceLoop::LogNotFound(std::string_view name, std::string_view kind) const {
    DebugLog::LogError(joined(kNotFound, name, joined("' (kind '", kind, "')")));
}

// Each co_await Step() gives control back until the next Resume, so anything needed after one
// lives in the coroutine or in members, and stopped_ has to be read again after every wait.
ResumableTask BattleResourceLoop::Run() {
    for (;;) {
        int32_t typeCode = 0;
        int32_t flags = 0;
        const char* namePointer = nullptr;
        const int32_t id = BattleCoreNative::PollResourceRequest(typeCode, namePointer, flags);
        if (id < 0) {
            // The stop is honoured here only once the queue is empty, so no request is left
            // without an answer.
            if (stopped_) co_return;
            co_await Step();
            continue;
        }
        job_ = ResourceRequestJob{id, false, std::make_shared<bool>(false)};
        // Draining has no wait in it: all queued requests are failed within a single resume.
        if (stopped_) {
            Complete(id, 1);
            continue;
        }
        // The path stays valid only until the request is completed.
        name_ = namePointer ? namePointer : "";
        typeCode_ = typeCode;
        flags_ = flags;
        bool failedWhileWaiting = false;
        // Requests can arrive before the loader service exists or is initialized. Such a request
        // is held, not failed, unless the loop is stopped meanwhile.
        while (!BundleLoaderReady()) {
            if (stopped_) {
                failedWhileWaiting = true;
                break;
            }
            co_await Step();
        }
        if (failedWhileWaiting) {
            Complete(id, 1);
            continue;
        }
        // Checked before any bundle location or path is built from the name.
        if (ResourceNameAnalysis::IsRefused(name_)) {
            DebugLog::LogError(joined(kRefused, name_, "'"));
            Complete(id, 1);
            continue;
        }
        try {
            if (typeCode == BattleResourceCodes::Code(BattleResourceCodes::kStageIndex)) {
                // The callback holds its own share of the flag, so it can still write to it if the
                // scene finishes after a stop has moved the loop on to another job.
                const std::shared_ptr<bool> done = job_.Done;
                BundleLoader::LoadScene(*ServiceLocator::Find<BundleLoader>(),
                                        joined(loc::kStageBundlePrefix, name_), name_, true,
                                        [done] { *done = true; });
                while (!*done && !stopped_) co_await Step();
                // The flag only says that the callback ran, and a stop can end the wait before
                // that, so the scene manager is asked whether the scene is really there.
                const bool loaded = platform::SceneManager::GetSceneByName(name_).isLoaded();
                if (stopped_) {
                    // The drain does not wait: the unload finishes on a later frame.
                    if (loaded) platform::SceneManager::UnloadSceneAsync(name_);
                    Complete(id, 1);
                } else if (!loaded) {
                    DebugLog::LogError(joined(kSceneFailed, name_));
                    Complete(id, 1);
                } else {
                    Complete(id, 0, handleBytes(store_.AddScene(name_)));
                }
                continue;
            }
            // Covers bundle and resource loads only; stage loads have left the block by now. Each
            // way out below has to clear it.
            pending_ = true;
            // Models and voices are handed out as objects by handle, other kinds as bytes. The
            // choice also sets the asset type asked for in both kinds of load below.
            job_.Keep = typeCode == BattleResourceCodes::kModelCode ||
                        typeCode == BattleResourceCodes::Code(BattleResourceCodes::kVoiceIndex);
            const std::optional<BundleLocation> location =
                ResourceNameAnalysis::Choose(typeCode, name_, job_.Keep);
            // A name that has a bundle location is settled by that bundle alone: a failed load
            // there does not fall back to the resources.
            if (location) {
                const auto operation = AssetBundleLoader::LoadAssetAsync(
                    location->Bundle, location->Asset,
                    job_.Keep ? typeid(platform::Object) : typeid(platform::TextAsset));
                while (!operation->IsDone() && !stopped_) co_await Step();
                // An operation still unfinished after a stop is passed as null, which fails the
                // request without reading a partial result.
                CompleteFromBundle(job_, operation->IsDone() ? operation.get() : nullptr);
                pending_ = false;
                continue;
            }
            const std::string_view kind = BattleNativeBridge::KindName(typeCode);
            // Candidates are tried in order and the first hit wins. For name "a/../b" and kind "k"
            // they are "BattleData/b" and "BattleData/b.k", and a pack request adds
            // "BattleData/b.bytes".
            std::vector<std::string> paths{
                BattleNativeBridge::NormalizePath(joined(loc::kResourcePrefix, name_))};
            if (!kind.empty())
                paths.push_back(BattleNativeBridge::NormalizePath(
                    joined(loc::kResourcePrefix, name_, joined(".", kind))));
            if (typeCode == BattleResourceCodes::Code(BattleResourceCodes::kPackIndex))
                paths.push_back(
                    BattleNativeBridge::NormalizePath(joined(loc::kResourcePrefix, name_, loc::kDataSuffix)));
            platform::Object* found = nullptr;
            for (const std::string& path : paths) {
                // Left in place after the loop, so it names the last path tried, found or not.
                lastPath_ = path;
                const platform::ResourceRequest request = platform::Resources::LoadAsync(
                    path, job_.Keep ? typeid(platform::Object) : typeid(platform::TextAsset));
                while (!stopped_ && !request.isDone()) co_await Step();
                // Leaves before the result is read, so found is still null and the request is
                // failed below.
                if (stopped_) break;
                found = request.asset();
                if (found) break;
            }
            if (found && !stopped_) {
                CompleteFound(job_, found);
            } else {
                // A stop is not a missing file, so only a real miss is logged.
                if (!stopped_) LogNotFound(name_, kind);
                Complete(id, 1);
            }
            pending_ = false;
        } catch (const std::exception& error) {
            // One bad request must not end the loop: the engine's loader thread still waits on it.
            DebugLog::LogError(joined(kFailed, name_, joined(": ", error.what())));
            // The failed request is answered here and the loop goes on to poll the next one.
            Complete(id, 1);
            pending_ = false;
        }
    }
}
