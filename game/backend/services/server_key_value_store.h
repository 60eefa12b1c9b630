#pragma once
// Keeps the behaviour trees' blackboard of this object in step with one text of the player's server
// data: loaded and restored at start-up, saved whole by other scripts, emptied by the boot flow. A
// stored text the blackboard cannot read (or a failed load) empties the stored value, so it is not
// tried again. In a debug build the debug preference skips the load and sets every flag.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/backend/playfab/i_key_value_service.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "platform/bt/blackboard.h"

class ServerKeyValueStore : public BaseBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using ValueCallback = std::function<void(const std::optional<std::string>& value)>;

    // The blackboard's key in the player's data (within the key-value service's key limit).
    static constexpr const char* kKey = "bbFlags";
    // The progress flags the game's blackboard starts with (all false) before the server copy restores
    // it: the home walk-through's and the first battle's tutorial.
    static constexpr const char* kHomeTutorialFlag = "homeTutorialDone";
    static constexpr const char* kFirstBattleFlag = "firstBattleDone";
    static constexpr const char* kProgressFlags[] = {kHomeTutorialFlag, kFirstBattleFlag};
    static constexpr const char* kCannotRestore =
        "ServerKeyValueStore: the stored blackboard cannot be restored; it is cleared";
    static constexpr const char* kNoBlackboard = "ServerKeyValueStore: no blackboard on the object";
    static constexpr const char* kNoService = "ServerKeyValueStore: no key-value service is registered";

    // The preference whose key names the debug switch: the first member's name.
    enum class DebugPreference { UnlockAllFlags };
    static constexpr const char* kDebugPreferenceKey = "UnlockAllFlags";

    // The registered store, cached while it lives; null when none is registered.
    static ServerKeyValueStore* Instance();

    bool get_Entered() const { return entered_; }
    void set_Entered(bool entered) { entered_ = entered; }
    // Set once the start-up load has answered (with a value, none or an error) or was skipped.
    bool get_Ready() const { return ready_; }

    // Start-up: the service, the debug preference, the blackboard; then the load (or, in a debug build
    // with the preference on, every bool variable true and no load).
    void Initialize();
    // Fetches the value; hands it (none as the empty text) to OnValueLoaded, then runs onSuccess. A
    // failure goes to OnLoadFailed, then to onError.
    void Load(std::function<void()> onSuccess, TextCallback onError);

    void Save(const std::string& text);
    void Clear() { Save(std::string()); }
    void Put(const std::string& text, std::function<void()> onDone, TextCallback onError);
    void Fetch(ValueCallback onValue, TextCallback onError);
    void OnValueLoaded(const std::string& text);
    void OnLoadFailed(const std::string& error);

    const platform::Ref<platform::bt::Blackboard>& get_Blackboard() const { return blackboard_; }
    // Debug builds follow the build; tests may switch it.
    static bool IsDebugBuild();
    static void SetDebugBuildForTests(std::optional<bool> debug);

private:
    bool entered_ = false;
    bool ready_ = false;
    std::unique_ptr<PrefsValue<bool>> debugPreference_;
    platform::Ref<platform::bt::Blackboard> blackboard_;
    IKeyValueService* keyValueService_ = nullptr;
};
