#pragma once
// The runtime the document fuzz targets load into: core, render, UI toolkit and audio types plus the
// target's own, on a manual clock, made once for the whole run; and the clean-up after each input.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/audio/audio_types.h"
#include "platform/core/core_types.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "platform/ui/ui_toolkit_types.h"

namespace fuzz_support {

// `resourceRoot`: where Resources loads from, for targets that load shipped resources.
inline platform::Runtime& DocumentRuntime(void (*registerTypes)(platform::TypeRegistry&),
                                          std::optional<std::filesystem::path> resourceRoot = std::nullopt) {
    static std::unique_ptr<platform::Runtime> runtime = [registerTypes, &resourceRoot] {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        platform::RegisterCoreTypes(registry);
        platform::RegisterRenderTypes(registry);
        platform::RegisterUiToolkitTypes(registry);
        platform::audio::RegisterAudioTypes(registry);
        registerTypes(registry);
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        options.sceneDirectory = "no-scenes";
        if (resourceRoot) options.resourceRoot = std::move(*resourceRoot);
        return std::make_unique<platform::Runtime>(std::move(options));
    }();
    return *runtime;
}

// Destroys every root object of the scene and runs one frame.
inline void ClearScene(platform::Runtime& runtime, float frame) {
    for (auto& root : platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root) runtime.destroyNow(*root);
    }
    runtime.tick(frame);
}

}  // namespace fuzz_support
