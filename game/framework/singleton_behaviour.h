#pragma once

// Base of the components the game reaches as the one instance of their kind (T derives from
// SingletonBehaviour<T>). Instance finds the loaded T or creates an object carrying one.
//
// The instance goes away with its scene like any component; the next Instance call finds or creates
// another. Only when the cached instance is destroyed while the application quits does T latch as
// gone for the rest of the run, so shutdown code cannot create a fresh instance that nothing will tear
// down. Destroying a duplicate leaves the cached instance and the latch alone.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/debug_log.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/type_name.h"

template <class T>
class SingletonBehaviour : public BaseBehaviour {
public:
    static constexpr const char* kObjectNamePrefix = "[Singleton] ";

    // The T instance, or none once T latched as gone (or when no runtime can hold one).
    static platform::Ref<T> Instance() {
        State& s = state();
        if (s.latched()) {
            WarnGone();
            return nullptr;
        }
        std::lock_guard lock(s.lock);
        if (s.instance) return s.instance;
        if (!platform::Application::isPlaying()) {
            WarnGone();
            return nullptr;
        }
        const auto found = platform::Object::FindObjectsOfType<T>();
        s.instance = found.empty() ? platform::Ref<T>() : found.front();
        if (found.size() >= 2) {
            DebugLog::LogError("SingletonBehaviour: more than one instance found; using the first");
            return s.instance;
        }
        if (!s.instance) {
            platform::Ref<platform::GameObject> object = platform::GameObject::Create();
            s.instance = object->AddComponent<T>();
            object->setName(kObjectNamePrefix + platform::TypeName<T>());
        }
        return s.instance;
    }

protected:
    void OnDestroy() override {
        State& s = state();
        {
            std::lock_guard lock(s.lock);
            if (s.instance == static_cast<T*>(this)) {
                if (platform::Application::isQuitting()) s.quitRun.store(platform::Application::runId());
                s.instance = nullptr;
            }
        }
        BaseBehaviour::OnDestroy();
    }

private:
    // One set per T.
    struct State {
        std::recursive_mutex lock;  // re-entrant: T's Awake may ask for the instance
        platform::Ref<T> instance;
        std::atomic<std::uint64_t> quitRun{0};  // the run in which the instance was destroyed at quit

        bool latched() const {
            const std::uint64_t run = platform::Application::runId();
            return run != 0 && quitRun.load() == run;
        }
    };

    static State& state() {
        static State s;
        return s;
    }

    static void WarnGone() {
        DebugLog::LogWarning(
            "SingletonBehaviour: the instance of " + platform::TypeName<T>() +
            " was requested while the application is not running or is quitting; none returned");
    }
};
