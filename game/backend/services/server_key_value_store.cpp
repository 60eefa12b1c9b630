/*
 * Mirrors one text of the player's server data into the blackboard and writes it back. Start-up
 * looks up the service, preference and blackboard, then either sets the flags locally or goes
 * through Load, Fetch and OnValueLoaded to the blackboard. Writes, the emptying ones included, end
 * in Put. Fetch and Put share the key, the server-error box and the check for a registered
 * service, which Initialize must have looked up first.
 */
#include "game/backend/services/server_key_value_store.h"

#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"
#include "platform/core/build_info.h"

namespace {

platform::Ref<ServerKeyValueStore>& cached() {
    static platform::Ref<ServerKeyValueStore> store;
    return store;
}

// Three states: unset follows the build, while a set true or false wins over it.
std::optional<bool>& debugOverride() {
    static std::optional<bool> debug;
    return debug;
}

// Both calls are sent again when the player closes the server-error box.
bool ShowServerError(const ApiError& error, std::function<void()> retry) {
    ModelDialogs::ShowServerError(error.get_Message(), std::move(retry));
    return true;
}

}  // namespace

ServerKeyValueStore* ServerKeyValueStore::Instance() {
    // An empty reference triggers a new lookup, so a call made before the store is registered does
    // not block later ones.
    if (!cached()) cached() = platform::Ref<ServerKeyValueStore>(ServiceLocator::Find<ServerKeyValueStore>());
    return cached().get();
}

bool ServerKeyValueStore::IsDebugBuild() {
    if (debugOverride()) return *debugOverride();
    return platform::BuildInfo::isDebugBuild();
}

void ServerKeyValueStore::SetDebugBuildForTests(std::optional<bool> debug) {
    debugOverride() = debug;
}

void ServerKeyValueStore::Initialize() {
    keyValueService_ = ServiceLocator::Find<IKeyValueService>();
    debugPreference_ =
        std::make_unique<PrefsValue<bool>>(PrefsStorage::PlayerPrefs, kDebugPreferenceKey, false);
    // Fetched before the branch because both paths write to it: SetAllBools here, Deserialize once
    // the load answers.
    blackboard_ = GetComponent<platform::bt::Blackboard>();
    if (debugPreference_->get_Value() && IsDebugBuild()) {
        if (blackboard_) blackboard_->SetAllBools(true);
        ready_ = true;
        return;
    }
    Load(nullptr, nullptr);
}

void ServerKeyValueStore::Load(std::function<void()> onSuccess, TextCallback onError) {
    // The flag is set before the caller's callback in both outcomes, so code run from there
    // already sees get_Ready as true.
    Fetch(WhileAlive(*this,
                     [this, onSuccess](const std::optional<std::string>& value) {
                         OnValueLoaded(value.value_or(std::string()));
                         ready_ = true;
                         if (onSuccess) onSuccess();
                     }),
          WhileAlive(*this, [this, onError](const std::string& error) {
              OnLoadFailed(error);
              ready_ = true;
              if (onError) onError(error);
          }));
}

void ServerKeyValueStore::Save(const std::string& text) {
    // The empty callbacks mean a caller of Save learns nothing of the outcome; Put is the call to
    // use when it matters.
    Put(
        text, [] {}, [](const std::string&) {});
}

void ServerKeyValueStore::Put(const std::string& text, std::function<void()> onDone, TextCallback onError) {
    // Without a service there is just the log line: neither onDone nor onError runs. Fetch behaves
    // the same way.
    if (!keyValueService_) {
        DebugLog::LogError(kNoService);
        return;
    }
    keyValueService_->SetValue(
        kKey, text, std::move(onDone),
        [onError](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        &ShowServerError);
}

void ServerKeyValueStore::Fetch(ValueCallback onValue, TextCallback onError) {
    if (!keyValueService_) {
        DebugLog::LogError(kNoService);
        return;
    }
    keyValueService_->GetValue(
        kKey, std::move(onValue),
        [onError](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        &ShowServerError);
}

void ServerKeyValueStore::OnValueLoaded(const std::string& text) {
    // Empty stands both for no stored value (Load turns none into it) and for what Clear writes;
    // the blackboard then keeps its present values.
    if (text.empty()) return;
    if (!blackboard_) {
        DebugLog::LogWarning(kNoBlackboard);
        return;
    }
    try {
        blackboard_->Deserialize(text);
    } catch (const std::exception&) {
        DebugLog::Log(kCannotRestore);
        Clear();
    }
}

void ServerKeyValueStore::OnLoadFailed(const std::string& error) {
    Clear();
    DebugLog::LogError(error);
}
