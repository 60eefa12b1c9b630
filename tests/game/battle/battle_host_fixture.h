#pragma once
// A runtime for the battle host: the build's battle data mounted as the resource prefix, the sample
// bundle store behind a ready bundle loader, the battle types registered, and a fake engine whose
// load requests a test files and whose completions it reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/battle_types.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/primitive_prefab.h"
#include "tests/platform/core/runtime_fixture.h"

namespace battle_host_testing {

// The engine's load-request table as the host sees it: lowest pending id first, each completed once.
class FakeRequests {
public:
    struct Completion {
        int32_t status = -1;
        std::vector<uint8_t> bytes;

        // The 4-byte handle, little endian.
        int32_t handle() const {
            int32_t value = -1;
            if (bytes.size() == 4) value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
            return value;
        }
    };

    explicit FakeRequests(FakeBattleCore& engine) {
        engine.on(&BattleCorePollResourceRequest, [this](int* type, const char** name, int* flags) {
            for (auto& [id, request] : pending_) {
                *type = request.type;
                *name = request.name.c_str();
                *flags = 0;
                return id;
            }
            return -1;
        });
        engine.on(&BattleCoreCompleteResourceRequest,
                  [this](int id, int status, const void* data, int length) {
                      const auto it = pending_.find(id);
                      if (it == pending_.end()) return;
                      Completion done;
                      done.status = status;
                      if (data && length > 0) {
                          const auto* bytes = static_cast<const uint8_t*>(data);
                          done.bytes.assign(bytes, bytes + length);
                      }
                      completed_[id] = std::move(done);
                      pending_.erase(it);
                  });
    }

    int32_t File(int32_t type, std::string name) {
        const int32_t id = next_++;
        pending_[id] = {type, std::move(name)};
        return id;
    }
    bool Pending(int32_t id) const { return pending_.contains(id); }
    std::size_t PendingCount() const { return pending_.size(); }
    std::optional<Completion> Completed(int32_t id) const {
        const auto it = completed_.find(id);
        return it == completed_.end() ? std::nullopt : std::optional<Completion>(it->second);
    }

private:
    struct Request {
        int32_t type;
        std::string name;
    };
    std::map<int32_t, Request> pending_;
    std::map<int32_t, Completion> completed_;
    int32_t next_ = 1;
};

// The runtime, the mounted battle data and the bundle store; the engine is the test's to choose.
class HostRuntimeTest : public platform::testing::RuntimeTest {
protected:
    HostRuntimeTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        platform::RuntimeOptions chosen = options();
        chosen.resourceMounts.push_back(
            {std::string(BattleResourceLocations::kResourceMount), std::filesystem::path(BATTLE_DATA_DIR)});
        restart(chosen);
        ServiceLocator::Clear();
        AssetBundleLoader::Reset();
        AssetBundleLoader::SetStreamingAssetsPath(BATTLE_DATA_DIR);
        AssetBundleLoader::SetCacheRoot(dataDir.path() / "bundles");
    }
    void TearDown() override {
        BattleNativeBridge::Shutdown();
        ServiceLocator::Clear();
        AssetBundleLoader::Reset();
        RuntimeTest::TearDown();
    }

    void StartBundleLoader() {
        loaderObject = platform::GameObject::Create("BundleLoader");
        platform::Ref<BundleLoader> loader = loaderObject->AddComponent<BundleLoader>();
        ServiceLocator::Register(loader);
        bool ready = false;
        loader->Initialize([&] { ready = true; }, [] {}, [](const std::string&) {}, nullptr, nullptr);
        for (int i = 0; i < 200 && !ready; ++i) tick();
        ASSERT_TRUE(ready);
    }

    static BattleNativeBridge& CreateHost() {
        BattleNativeBridge::CreateInstance(
            platform::PrimitivePrefab::Line(),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
            platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
        return *BattleNativeBridge::get_Instance();
    }

    platform::Ref<platform::GameObject> loaderObject;
};

// The host against the fake engine's request table.
class HostTest : public HostRuntimeTest {
protected:
    // Frames, each with one engine step's frame end, until the request is completed.
    std::optional<FakeRequests::Completion> Serve(int32_t id, int frames = 200) {
        for (int i = 0; i < frames && requests.Pending(id); ++i) {
            BattleNativeBridge::get_Instance()->OnFrameEnd();
            tick();
        }
        return requests.Completed(id);
    }

    FakeBattleCore engine;
    FakeRequests requests{engine};
};

}  // namespace battle_host_testing
