// The settings resource: any bytes as the shipped settings text either load or are refused with the
// fields unchanged; nothing escapes, and the secrets never come from the resource.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/app_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "tests/support/temp_dir.h"

// Writes each input as AppSettings.json under a temporary resource root, loads it through a new
// AppSettings component and aborts if a rule is broken. The directory and runtime are static and
// shared by all inputs, so the cache and the object must be cleared each time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::testing::TempDir scratch("app-settings-fuzz");
    static const std::filesystem::path root = scratch.path();
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        options.resourceRoot = root;
        return options;
    }());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "AppSettings.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Without this, a cached copy of an earlier input could be loaded.
    runtime.resourceCache().clear();
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Settings");
    const platform::Ref<AppSettings> settings = object->AddComponent<AppSettings>();
    settings->bundleId = "kept";
    const bool loaded = settings->LoadFromResource();
    if (!loaded && settings->bundleId != "kept") std::abort();
    // With either variable set, a filled secret proves nothing, so the check is skipped.
    const bool secretsFromEnvironment =
        std::getenv(AppSettings::kCrashSecretVariable) || std::getenv(AppSettings::kAttributionKeyVariable);
    if (!secretsFromEnvironment &&
        (!settings->hockeyAppSecret.empty() || !settings->appsFlyerDevKey.empty())) {
        std::abort();
    }
    settings->GetEnvironmentLabel();
    platform::Object::DestroyImmediate(object.get());
    return 0;
}
