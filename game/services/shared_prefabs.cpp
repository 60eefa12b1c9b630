/*
 * Instantiates three prefabs once per runtime and marks the copies to survive scene loads. The
 * flag and the first copy live in one static record, which every method reaches through state(),
 * so a change of runtime is noticed on any access.
 */
#include "game/services/shared_prefabs.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/application.h"
#include "platform/core/resources.h"

namespace {

struct State {
    std::uint64_t run = 0;  // the runtime the flag belongs to: a new runtime starts without the objects
    bool created = false;
    platform::Ref<platform::GameObject> first;
};

State& state() {
    static State instance;
    // A new run id resets the record, so created turns false and EnsureCreated builds the objects
    // again.
    if (instance.run != platform::Application::runId()) {
        instance = State{};
        instance.run = platform::Application::runId();
    }
    return instance;
}

}  // namespace

void SharedPrefabs::EnsureCreated() {
    State& s = state();
    if (s.created) return;
    for (int i = 0; i < 3; ++i) {
        const platform::Ref<platform::GameObject> prefab =
            platform::Resources::Load<platform::GameObject>(kPaths[i]);
        if (!prefab) throw std::runtime_error(std::string("SharedPrefabs: no prefab at ") + kPaths[i]);
        platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
        copy->setName(kNames[i]);
        platform::Object::DontDestroyOnLoad(copy.get());
        if (i == 0) s.first = copy;
    }
    // Set only after the third copy; a throw in the loop leaves it false.
    s.created = true;
}

bool SharedPrefabs::get_Created() {
    return state().created;
}

const platform::Ref<platform::GameObject>& SharedPrefabs::get_First() {
    return state().first;
}
