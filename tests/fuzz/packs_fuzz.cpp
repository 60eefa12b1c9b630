// Pack bytes the whole way: served by the host's load function to the resource manager, whose list
// loader prepares the pack and attaches every record with the engine's own data classes. Never a
// crash, a hang or a read outside the bytes, and a list ends by the rules: loaded, with every record
// in it loaded, unless a record was refused by its reader, the walk broke or the pack was refused;
// a refused pack is reported, and so is each record left out.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "battle/data_file_factories.h"

namespace {

using vesk::ResourceData;
using vesk::ResourceDiagnostic;
using vesk::ResourceList;
using vesk::ResourceManager;

// Set up once: the manager and its two loader threads stay for the whole run.
ResourceManager& manager() {
    static ResourceManager* made = [] {
        ResourceManager* m = ResourceManager::createInstance();
        registerDataFileFactories();
        return m;
    }();
    return *made;
}

struct Served {
    const uint8_t* data = nullptr;
    size_t size = 0;
};
Served g_served;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResourceManager& resources = manager();
    // The host's copy, as a completion makes one; an empty input is a load that failed.
    g_served = {data, size};
    resources.setLoadFunction([](int, const std::string&, int) {
        LoadResult result;
        if (g_served.size == 0) return result;
        result.bytes = std::shared_ptr<uint8_t[]>(new uint8_t[g_served.size]);
        std::memcpy(result.bytes.get(), g_served.data, g_served.size);
        result.size = g_served.size;
        result.failed = false;
        return result;
    });
    // A fresh name each time: the raw pack leaves the cache once read, but a record of the same
    // name stays cached while a list holds it.
    static uint64_t serial = 0;
    const std::string path = "packfile/fuzz/" + std::to_string(serial++);
    {
        ResourceList list;
        // Load answers 0 when the list has already failed by the time it looks; either way it settles.
        list.Load(path.c_str(), 0, 100);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (list.GetState() < ResourceList::kLoaded) {
            if (std::chrono::steady_clock::now() > deadline) __builtin_trap();  // a list that never ends
            std::this_thread::yield();
        }
        bool refused = false;
        ResourceDiagnostic note;
        while (resources.diagnostics().take(note)) {
            if (note.path != path) __builtin_trap();
            refused = refused || note.kind == ResourceDiagnostic::kPackRefused;
        }
        const bool loaded = list.GetState() == ResourceList::kLoaded;
        // A failed list says why; a loaded one is not refused and holds only loaded records.
        if (loaded == refused) __builtin_trap();
        for (unsigned i = 0; loaded && i < list.GetResourceNum(); ++i) {
            if (list.GetResource(i)->getState() != ResourceData::kLoaded) __builtin_trap();
        }
    }
    resources.setLoadFunction(nullptr);
    return 0;
}
